/*
 * Chooses the hint for a board of places and keys without changing either. Choose walks the
 * inventory's slots twice: first for an empty place, then, only if none counted, for a key on a
 * place that does not wait for it. The caller gets the outcome in a Choice.
 */
#include "hints/place_key_hint.h"

#include "engine/core/game_object.h"
#include "objects/inventory_catcher.h"
#include "objects/key_transform.h"
#include "objects/place_keys_controller.h"

namespace game {

namespace {

const KeyTransform* KeyLyingOn(const PlaceKeysController& place) {
    return place.keyAtThePlace ? place.keyAtThePlace->GetComponent<KeyTransform>() : nullptr;
}

engine::GameObject* ItemAwaitedBy(const InventoryCatcher& inventory, const PlaceKeysController& place) {
    for (const auto& item : inventory.repoItems) {
        const auto* key = item ? item->GetComponent<KeyTransform>() : nullptr;
        // The order of repoItems decides between several fitting keys; empty entries and items
        // without a KeyTransform are passed over.
        if (key && place.Waits(key->repoID)) return item.Get();
    }
    return nullptr;
}

} // namespace

PlaceKeyHint::Choice PlaceKeyHint::Choose(const InventoryCatcher& inventory, bool anyPlace) {
    Choice choice;
    for (const auto& slot : inventory.slots) {
        auto* place = slot ? slot->GetComponent<PlaceKeysController>() : nullptr;
        if (!place || (!anyPlace && !place->IsActive()) || place->keyAtThePlace) continue;
        choice.found = true;
        choice.place = slot.Get();
        choice.item = ItemAwaitedBy(inventory, *place);
        // An empty place that no item fits still ends the search: found stays true, both pointers
        // are null and the second pass is not reached.
        if (!choice.item) choice.place = nullptr;
        return choice;
    }
    for (const auto& slot : inventory.slots) {
        auto* place = slot ? slot->GetComponent<PlaceKeysController>() : nullptr;
        if (!place || (!anyPlace && !place->IsActive())) continue;
        const KeyTransform* key = KeyLyingOn(*place);
        if (!key || place->Waits(key->repoID)) continue;
        choice.found = true;
        // The inventory is only read here, but the caller needs a key it can move.
        choice.wrongKey = const_cast<KeyTransform*>(key);
        return choice;
    }
    return choice;
}

} // namespace game

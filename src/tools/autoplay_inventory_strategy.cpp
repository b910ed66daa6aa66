/*
 * Plays a location in two phases: the find strategy takes each turn until the list is done, then
 * keys are dragged one at a time onto the places that wait for them. In the second phase every
 * turn reads the live board afresh: BoardState turns it into text whose change restarts the stuck
 * clock, and NextDrag picks a key and its place. Without an inventory, its slots or a find game,
 * the find strategy keeps the turn.
 */
#include "tools/autoplay_inventory_strategy.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/image.h"
#include "engine/graphics/rect_transform_utility.h"
#include "objects/inventory_catcher.h"
#include "objects/key_transform.h"
#include "objects/place_keys_controller.h"
#include "play/find_hooks.h"
#include "play/game_logic_find.h"
#include "tools/autoplay_pointer.h"
#include "tools/autoplay_tap_points.h"

namespace game {

using engine::GameObject;

namespace {

// A place with some other key on it does not count as filled, because Waits is asked about the
// repoID of the key that lies there.
bool HoldsItsKey(const PlaceKeysController& place) {
    const auto* key = place.keyAtThePlace ? place.keyAtThePlace->GetComponent<KeyTransform>() : nullptr;
    return key && place.Waits(key->repoID);
}

// A key the player could pick up now: at rest in its slot.
bool ReadyInItsSlot(const GameObject* item) {
    // A key whose parent is anything but its own repoSlot is passed over, even while it is
    // targetable.
    const auto* key = item->GetComponent<KeyTransform>();
    return key && key->isTargetable && !key->checkPress && key->repoSlot &&
           item->parent() == key->repoSlot.Get();
}

// The middle of a place on the screen (places are see-through, so no tap point finds them).
engine::Vector2 ScreenCentre(const GameObject* place) {
    const auto* image = place->GetComponent<engine::Image>();
    const engine::Camera* camera = image ? image->canvasCamera() : nullptr;
    return engine::RectTransformUtility::WorldToScreenPoint(camera,
                                                            place->rectTransform()->WorldBounds().center());
}

} // namespace

// With a key K on place A and nothing on place B this gives "A=K B=- ", so a key that lands,
// leaves or is swapped changes the text.
std::string AutoplayInventoryStrategy::BoardState(const InventoryCatcher& inventory) {
    std::string state;
    for (const auto& slot : inventory.slots) {
        const auto* place = slot ? slot->GetComponent<PlaceKeysController>() : nullptr;
        if (!place) continue;
        state += slot->name() + "=" + (place->keyAtThePlace ? place->keyAtThePlace->name() : "-") + " ";
    }
    return state;
}

bool AutoplayInventoryStrategy::NextDrag(const InventoryCatcher& inventory, GameObject*& key,
                                         GameObject*& place) {
    // Places are served in slot order, and a place is skipped when none of the keys it waits for
    // is ready, so one blocked place does not hold up the others.
    for (const auto& slot : inventory.slots) {
        const auto* controller = slot ? slot->GetComponent<PlaceKeysController>() : nullptr;
        if (!controller || !controller->IsActive() || HoldsItsKey(*controller)) continue;
        for (GameObject* item : inventory.repoItemsName()) {
            const auto* k = item->GetComponent<KeyTransform>();
            if (!controller->Waits(k->repoID) || !ReadyInItsSlot(item)) continue;
            key = item;
            place = slot.Get();
            return true;
        }
    }
    return false;
}

AutoplayVerdict AutoplayInventoryStrategy::Think(AutoplayPointer& pointer, double now) {
    const InventoryCatcher* inventory = InventoryCatcher::Instance();
    const GameLogicFind* logic = GameLogicFind::Instance.Get();
    if (!inventory || inventory->slots.empty() || !logic) return find_.Think(pointer, now);
    // This has to come before the LocationEnded test, which an open end dialog also satisfies; the
    // other way round the turn would go on to the key phase instead of finishing.
    if (FindHooks::IsEndDialogOpen()) return AutoplayVerdict::Finished();
    if (!AutoplayFindStrategy::LocationEnded(*logic)) return find_.Think(pointer, now);
    // Set once, on the first turn that finds the list done: if that is at 12 s, no key is dragged
    // before 13 s.
    if (listDoneAt_ < 0) listDoneAt_ = now;
    if (now - listDoneAt_ < listDoneSettleSeconds) return AutoplayVerdict::Playing();
    const std::string state = BoardState(*inventory) + (inventory->endGame ? "ending" : "");
    // The negative start value makes the first pass set the clock even when the text equals the
    // empty boardState_; otherwise the time would be counted from -1.
    if (state != boardState_ || lastChange_ < 0) {
        boardState_ = state;
        lastChange_ = now;
    }
    // Tested before the early returns below, so an ending that never opens its dialog is reported
    // too. A drag that leaves the board as it was does not restart the clock.
    if (now - lastChange_ >= stuckAfterSeconds)
        return AutoplayVerdict::Stuck("the lock board to take its keys (" + boardState_ + ")");
    if (inventory->endGame || now < lookAgainAt_) return AutoplayVerdict::Playing();
    GameObject* key = nullptr;
    GameObject* place = nullptr;
    if (!NextDrag(*inventory, key, place)) return AutoplayVerdict::Playing();
    const auto from = AutoplayTapPoints::Point(key);
    if (!from) return AutoplayVerdict::Playing();
    // Only an accepted drag starts the wait; one refused because a gesture is under way is tried
    // again on the next turn.
    if (pointer.Drag(*from, ScreenCentre(place))) lookAgainAt_ = now + dropSettleSeconds;
    return AutoplayVerdict::Playing();
}

} // namespace game

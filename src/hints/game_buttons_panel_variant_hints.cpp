// The plain hint in the pairs and differences games: the partner of a half already tapped, or a
// difference ringed in both pictures.
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "hints/game_buttons_panel.h"
#include "play/game_logic_difference.h"
#include "play/game_logic_find_pair.h"
#include "play/pick_item.h"

namespace game {

using engine::GameObject;

namespace {
int GroupOf(const GameObject* item) {
    auto* pick = item ? item->GetComponent<PickItem>() : nullptr;
    return pick ? pick->group : 0;
}
} // namespace

bool GameButtonsPanel::HintPairItem(GameLogicFindPair& logic) {
    GameObject* half = logic.newItem.Get();
    GameObject* chosen = nullptr;
    for (const auto& ref : logic.activeItems) {
        GameObject* item = ref.Get();
        if (!item) continue;
        if (!half) {
            chosen = item; // nothing tapped yet: the first object left
            break;
        }
        // The last partner in list order; never the half the player already has.
        if (item != half && GroupOf(item) == GroupOf(half)) chosen = item;
    }
    if (!chosen) return false;
    useHints = true;
    hintObj = chosen;
    DoHintObj(chosen, true, false);
    return true;
}

bool GameButtonsPanel::HintDifference(GameLogicDifference& logic) {
    if (logic.selectedItemsCount == 0 || logic.selectedItemsRight.empty()) return false;
    useHints = true;
    const int count = static_cast<int>(logic.selectedItemsRight.size());
    const auto c = static_cast<size_t>(engine::Random::Range(0, count));
    hintObj = logic.selectedItemsRight[c];
    DoHintObj(logic.selectedItemsRight[c].Get(), true, false);
    if (c < logic.selectedItemsLeft.size()) DoHintObj(logic.selectedItemsLeft[c].Get(), false, false);
    return true;
}

} // namespace game

// What the find game answers the background catcher and the shared tap helpers.
#include "app/debuger.h"
#include "engine/core/game_object.h"
#include "play/game_logic_find.h"

#include <algorithm>

namespace game {

using engine::GameObject;

// Returns false without counting while ignoreClickCounting is set, so the result tells a counted
// miss from an ignored one. PickItem::Pick puts countPress back to 0 after an ordinary find.
bool GameLogicFind::CountMiss() {
    if (ignoreClickCounting) return false;
    ++countPress;
    Debuger::LogWarning(ClassName() + " countPress = " + std::to_string(countPress));
    return true;
}

// The side makes no difference here; empty refs are skipped, so no returned pointer is null.
std::vector<GameObject*> GameLogicFind::TapCandidates(TapSide) const {
    std::vector<GameObject*> out;
    for (const auto& item : activeItems)
        if (item) out.push_back(item.Get());
    return out;
}

bool GameLogicFind::IsActiveObject(const GameObject* object) const {
    return object && std::any_of(activeItems.begin(), activeItems.end(),
                                 [object](const auto& item) { return item.Get() == object; });
}

} // namespace game

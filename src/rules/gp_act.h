#pragma once
// One run of one action: the action and the actor of the event that ran its rule. An action
// without an actor of its own works on that source actor: the object the raiser held when it
// gave one, else the active object of that name.
#include "engine/core/ref.h"
#include "rules/gp_action.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class GPAct {
public:
    GPAction targetAction;
    std::string sourceItemId;
    // The source actor's object when the raiser held it; null when it gave only the name.
    engine::Ref<engine::GameObject> sourceItem;

    // Logs "GPAct: source: ..." with the action's description.
    GPAct(GPAction action, std::string itemId, engine::GameObject* item = nullptr);

    // Whether the action works on a scene object found by name.
    bool IsItemRequired() const;
    std::string Description() const;
};

} // namespace game

#pragma once
// What an action handler is given once the action's delay has passed: the dispatcher it runs
// on, the action, the actor id it works on and the scene object of that name.
#include "rules/gp_act.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class GamePlayManager;

struct ActionContext {
    GamePlayManager& manager;
    const GPAct& act;
    // The action's own actor, or the event's actor when the action names none.
    std::string actorId;
    // The active object named actorId when the action needs one; null for `start` when absent
    // and for actions that need no object.
    engine::GameObject* actor = nullptr;
    // The action's duration as written; -1 when it gave none.
    float duration = GPAction::defaultDuration;

    const GPAction& action() const { return act.targetAction; }
};

} // namespace game

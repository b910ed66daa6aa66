#pragma once
// One run of one action: the action and the actor of the event that ran its rule. An action
// without an actor of its own works on that source actor.
#include "rules/gp_action.h"

#include <string>

namespace game {

class GPAct {
public:
    GPAction targetAction;
    std::string sourceItemId;

    // Logs "GPAct: source: ..." with the action's description.
    GPAct(GPAction action, std::string itemId);

    // Whether the action works on a scene object found by name.
    bool IsItemRequired() const;
    std::string Description() const;
};

} // namespace game

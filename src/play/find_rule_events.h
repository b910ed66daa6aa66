#pragma once
// Raises the find game's rule events (tapped, foundWillOut, foundDidOut, didFindLastItem) in
// the active scene through the rule dispatcher.
#include "rules/rule.h"

#include <string>

namespace game {

class FindRuleEvents {
public:
    // True when a rule asked to skip the standard processing; false without a dispatcher.
    static bool Raise(Rule::EventType event, const std::string& actorId);
};

} // namespace game

#pragma once
// Raises the find game's rule events (tapped, foundWillOut, foundDidOut, didFindLastItem) in
// the active scene through the rule dispatcher, for the findable object the caller holds.
#include "rules/rule.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class FindRuleEvents {
public:
    // True when a rule asked to skip the standard processing; false without a dispatcher. The
    // rules match the item by its object's name and act on the object itself.
    static bool Raise(Rule::EventType event, engine::GameObject* item);
    // An event without an actor.
    static bool Raise(Rule::EventType event);
};

} // namespace game

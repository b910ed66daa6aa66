#pragma once
// The rule actions the in-scene controls carry out: scrolltoitem scrolls the scene to its actor,
// messageonmap shows a bubble with a text at its actor. Installed into the executor's table
// when the game loads.
#include "rules/action_context.h"

namespace engine {
class GameObject;
}

namespace game {

class ActionHandlers;

class HintActions {
public:
    static void Install(ActionHandlers& table);

    static void ScrollToItem(const ActionContext& context);
    static void MessageOnMap(const ActionContext& context);

    // The bubble of messageonmap at `target`, named `name`, made by the application object
    // (which reports a missing bubble template); null when there is none.
    static engine::GameObject* CreateMessageBubble(engine::GameObject* target, const std::string& text,
                                                   const std::string& name);
};

} // namespace game

#include "hints/hint_actions.h"

#include "app/app_controller.h"
#include "app/help_functions.h"
#include "engine/core/game_object.h"
#include "hints/game_buttons_panel.h"
#include "rules/action_handlers.h"

namespace game {

using T = GPAction::ActType;

void HintActions::Install(ActionHandlers& table) {
    table.Register(T::AT_ScrollToItem, &ScrollToItem);
    table.Register(T::AT_MessageOnMap, &MessageOnMap);
}

void HintActions::ScrollToItem(const ActionContext& context) {
    if (auto* panel = GameButtonsPanel::Instance.Get()) panel->ScrollMoveToObj(context.actor, 0);
}

void HintActions::MessageOnMap(const ActionContext& context) {
    const std::string& message = context.action().message;
    // The same message twice shows one bubble: the first is found by its name.
    if (message.empty() || engine::GameObject::Find(message)) return;
    const std::string text =
        HelpFunctions::GetText(message, HelpFunctions::GetVarFromGamemap("#markedTextColor"));
    CreateMessageBubble(context.actor, text, message);
}

engine::GameObject* HintActions::CreateMessageBubble(engine::GameObject* target, const std::string& text,
                                                     const std::string& name) {
    auto* app = AppController::Instance.Get();
    if (!app) return nullptr;
    // At the actor, its arrow at the top centre, a third of the canvas wide, until closed.
    return app->CreatePopupBubble(target, text, name, 0, BubbleArrowPosition::centerTop, 0.35f, false);
}

} // namespace game

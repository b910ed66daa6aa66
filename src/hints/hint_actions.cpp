#include "hints/hint_actions.h"

#include "app/debuger.h"
#include "app/help_functions.h"
#include "engine/core/game_object.h"
#include "hints/game_buttons_panel.h"
#include "rules/action_handlers.h"

namespace game {

using T = GPAction::ActType;

namespace {
const bool installed = [] {
    HintActions::Install(ActionHandlers::Get());
    return true;
}();
} // namespace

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

engine::GameObject* HintActions::CreateMessageBubble(engine::GameObject*, const std::string&,
                                                     const std::string& name) {
    // At the actor, arrow at the top centre, scale 0.35, hide time 0, not on the canvas.
    Debuger::LogWarning("messageonmap: no bubble template (bubble \"" + name + "\")");
    return nullptr;
}

} // namespace game

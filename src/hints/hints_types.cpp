/*
 * Registers the component types of the in-scene controls by name and adds the installer through
 * which the hint actions reach the rules' action tables.
 */
#include "hints/hints_types.h"

#include "engine/core/fields.h"
#include "hints/game_buttons_panel.h"
#include "hints/game_buttons_scroll_bar.h"
#include "hints/hint_actions.h"
#include "hints/hint_info_manager.h"
#include "hints/hint_timer.h"
#include "rules/action_handlers.h"

namespace game {

void RegisterHintsTypes(engine::ComponentRegistry& registry) {
    // Each name is the class name without its namespace; the string and the template argument have
    // to be changed together.
    engine::RegisterComponent<GameButtonsPanel>(registry, "GameButtonsPanel");
    engine::RegisterComponent<GameButtonsScrollBar>(registry, "GameButtonsScrollBar");
    engine::RegisterComponent<HintInfoManager>(registry, "HintInfoManager");
    engine::RegisterComponent<HintTimer>(registry, "HintTimer");
    // Every run's action table scrolls to items and shows the rules' messages.
    ActionHandlers::AddInstaller(&HintActions::Install);
}

} // namespace game

/*
 * Makes the find game's components known to the registry by name and adds its rule actions to the
 * installers that ActionHandlers keeps.
 */
#include "play/play_types.h"

#include "engine/core/fields.h"
#include "play/back_catcher.h"
#include "play/find_actions.h"
#include "play/game_logic_difference.h"
#include "play/game_logic_find.h"
#include "play/game_logic_find_pair.h"
#include "play/pick_item.h"
#include "play/scene_timer_end_panel.h"
#include "play/task_object_script.h"
#include "play/text_panel_worker.h"
#include "rules/action_handlers.h"

namespace game {

// The strings are the registered names and need not match the class: SceneTimerEndPanel goes in as
// "TimerEndPanel".
void RegisterPlayTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<BackCatcher>(registry, "BackCatcher");
    engine::RegisterComponent<GameLogicFind>(registry, "GameLogicFind");
    // The pairs and differences games name "GameLogicFind" as a third argument, so keep its own
    // registration ahead of theirs and the spelling the same.
    engine::RegisterComponent<GameLogicFindPair>(registry, "GameLogicFindPair", "GameLogicFind");
    engine::RegisterComponent<GameLogicDifference>(registry, "GameLogicDifference", "GameLogicFind");
    engine::RegisterComponent<PickItem>(registry, "PickItem");
    engine::RegisterComponent<TaskObjectScript>(registry, "TaskObjectScript");
    engine::RegisterComponent<TextPanelWorker>(registry, "TextPanelWorker");
    // Scene timers: the time-over panel of timed locations.
    engine::RegisterComponent<SceneTimerEndPanel>(registry, "TimerEndPanel");
    // Every run's action table carries out the actions on findable items.
    ActionHandlers::AddInstaller(&FindActions::Install);
}

} // namespace game

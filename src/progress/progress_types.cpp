#include "progress/progress_types.h"

#include "engine/core/fields.h"
#include "progress/add_to_score_script.h"
#include "progress/end_game.h"
#include "progress/end_screen_controller.h"
#include "progress/get_more_stars_panel.h"
#include "progress/info_panel_manager.h"
#include "progress/stand_item_controller.h"
#include "progress/stand_panel_manager.h"
#include "progress/stand_row_manager.h"
#include "progress/stars_counter_manager.h"

namespace game {

void RegisterProgressTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<AddToScoreScript>(registry, "AddToScoreScript");
    engine::RegisterComponent<EndGame>(registry, "EndGame");
    engine::RegisterComponent<EndScreenController>(registry, "EndScreenController");
    engine::RegisterComponent<GetMoreStarsPanel>(registry, "GetMoreStarsPanel");
    engine::RegisterComponent<InfoPanelManager>(registry, "InfoPanelManager");
    engine::RegisterComponent<StandItemController>(registry, "StandItemController");
    engine::RegisterComponent<StandPanelManager>(registry, "StandPanelManager");
    engine::RegisterComponent<StandRowManager>(registry, "StandRowManager");
    engine::RegisterComponent<StarsCounterManager>(registry, "StarsCounterManager");
}

} // namespace game

/*
 * Makes the progress components known to the engine's registry, each under a name equal to its
 * class name. It has no state of its own; the caller supplies the registry and one call registers
 * them all.
 */
#include "progress/progress_types.h"

#include "engine/core/fields.h"
#include "progress/add_to_score_script.h"
#include "progress/bunch_button_manager.h"
#include "progress/bunch_panel_manager.h"
#include "progress/end_game.h"
#include "progress/end_screen_controller.h"
#include "progress/get_more_stars_panel.h"
#include "progress/info_panel_manager.h"
#include "progress/map_zoom.h"
#include "progress/select_level.h"
#include "progress/stand_item_controller.h"
#include "progress/stand_panel_manager.h"
#include "progress/stand_row_manager.h"
#include "progress/stars_counter_manager.h"

namespace game {

// A component added to these screens needs its header included above and a line here. The string
// is the name the registry gets for the type, so renaming a class does not change it by itself,
// and changing the string affects whatever refers to the component by that name.
void RegisterProgressTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<AddToScoreScript>(registry, "AddToScoreScript");
    engine::RegisterComponent<BunchButtonManager>(registry, "BunchButtonManager");
    engine::RegisterComponent<BunchPanelManager>(registry, "BunchPanelManager");
    engine::RegisterComponent<EndGame>(registry, "EndGame");
    engine::RegisterComponent<EndScreenController>(registry, "EndScreenController");
    engine::RegisterComponent<GetMoreStarsPanel>(registry, "GetMoreStarsPanel");
    engine::RegisterComponent<InfoPanelManager>(registry, "InfoPanelManager");
    engine::RegisterComponent<MapZoom>(registry, "MapZoom");
    engine::RegisterComponent<SelectLevel>(registry, "SelectLevel");
    engine::RegisterComponent<StandItemController>(registry, "StandItemController");
    engine::RegisterComponent<StandPanelManager>(registry, "StandPanelManager");
    engine::RegisterComponent<StandRowManager>(registry, "StandRowManager");
    engine::RegisterComponent<StarsCounterManager>(registry, "StarsCounterManager");
}

} // namespace game

/*
 * Registers the components of the cover zoom, the panorama and the zoom canvas, each under its
 * class name as a string. It also adds ZoomActions::Install to the action handlers as a function
 * pointer; it is not called here.
 */
#include "objects/objects_types.h"

#include "engine/core/fields.h"
#include "objects/level_controller.h"
#include "objects/panorama_scrolling_manager.h"
#include "objects/zoom_actions.h"
#include "objects/zoom_canvas.h"
#include "objects/zoom_info_manager.h"
#include "rules/action_handlers.h"

namespace game {

void RegisterPanoramaTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<LevelController>(registry, "LevelController");
    engine::RegisterComponent<PanoramaScrollingManager>(registry, "PanoramaScrollingManager");
    engine::RegisterComponent<ZoomCanvas>(registry, "ZoomCanvas");
    engine::RegisterComponent<ZoomInfoManager>(registry, "ZoomInfoManager");
    // The rules' initialzoom and zoomout act on the zoom canvas.
    ActionHandlers::AddInstaller(&ZoomActions::Install);
}

} // namespace game

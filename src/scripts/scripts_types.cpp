#include "scripts/scripts_types.h"

#include "engine/core/fields.h"
#include "rules/action_handlers.h"
#include "scripts/load_scene_animation_controller.h"
#include "scripts/load_screen_controller.h"
#include "scripts/main_menu_object_holder.h"
#include "scripts/menu_buttons.h"
#include "scripts/premenu_manager.h"
#include "scripts/script_actions.h"
#include "scripts/script_controller.h"
#include "scripts/setup_loadscreen_scene_manager.h"
#include "scripts/volume_setter.h"

namespace game {

void RegisterScriptsTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<MainMenuObjectHolder>(registry, "MainMenuObjectHolder");
    engine::RegisterComponent<MenuButtons>(registry, "MenuButtons");
    engine::RegisterComponent<PremenuManager>(registry, "PremenuManager");
    engine::RegisterComponent<VolumeSetter>(registry, "VolumeSetter");
    // Script scenes and their player, and the script objects of locations.
    engine::RegisterComponent<LoadSceneAnimationController>(registry, "LoadSceneAnimationController");
    engine::RegisterComponent<LoadScreenController>(registry, "LoadScreenController");
    engine::RegisterComponent<ScriptController>(registry, "ScriptController");
    engine::RegisterComponent<SetupLoadscreenSceneManager>(registry, "SetupLoadscreenSceneManager");
    // Rules start and stop script objects and the scripts the level files name (after the
    // keypoint animations' own start and stop, which these widen).
    ActionHandlers::AddInstaller(&ScriptActions::Install);
}

} // namespace game

#include "scripts/scripts_types.h"

#include "engine/core/fields.h"
#include "scripts/main_menu_object_holder.h"
#include "scripts/menu_buttons.h"
#include "scripts/premenu_manager.h"
#include "scripts/volume_setter.h"

namespace game {

void RegisterScriptsTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<MainMenuObjectHolder>(registry, "MainMenuObjectHolder");
    engine::RegisterComponent<MenuButtons>(registry, "MenuButtons");
    engine::RegisterComponent<PremenuManager>(registry, "PremenuManager");
    engine::RegisterComponent<VolumeSetter>(registry, "VolumeSetter");
}

} // namespace game

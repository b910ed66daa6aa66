/*
 * Ties each dev component class to the name it is registered under in the given registry; the
 * outline graphic is registered with "Graphic" as an additional name argument.
 */
#include "tools/tools_types.h"

#include "engine/core/fields.h"
#include "tools/dev_error_panel.h"
#include "tools/dev_outline_graphic.h"
#include "tools/dev_overlay.h"
#include "tools/dev_reloader.h"

namespace game {

void RegisterToolsTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<DevReloader>(registry, "DevReloader");
    engine::RegisterComponent<DevErrorPanel>(registry, "DevErrorPanel");
    engine::RegisterComponent<DevOverlay>(registry, "DevOverlay");
    engine::RegisterComponent<DevOutlineGraphic>(registry, "DevOutlineGraphic", "Graphic");
}

} // namespace game

/*
 * Passes one registry through the registration function of each game folder in a fixed order, so a
 * new folder's component types reach the program by a further call here.
 */
#include "ui/game_types.h"

#include "app/app_types.h"
#include "hints/hints_types.h"
#include "objects/objects_types.h"
#include "play/play_types.h"
#include "progress/progress_types.h"
#include "rules/rules_types.h"
#include "scripts/scripts_types.h"
#include "services/services_types.h"
#include "ui/ui_types.h"

namespace game {

void RegisterGameTypes(engine::ComponentRegistry& registry) {
    RegisterAppTypes(registry);
    RegisterProgressTypes(registry);
    RegisterRulesTypes(registry);
    RegisterPlayTypes(registry);
    RegisterObjectsTypes(registry);
    RegisterScriptsTypes(registry);
    RegisterHintsTypes(registry);
    RegisterServicesTypes(registry);
    RegisterUiTypes(registry);
}

} // namespace game

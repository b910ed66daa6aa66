// test_app links the application folder and the engine's facilities below it, and the folders up
// to the start menus, whose splash the demo's pre-menu holds.
#include "harness/linked_types.h"
#include "app/app_types.h"
#include "app/flow_fakes.h"
#include "objects/objects_types.h"
#include "play/play_types.h"
#include "progress/progress_types.h"
#include "rules/rules_types.h"
#include "scripts/scripts_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterEngineUnderTheGame(registry);
    game::RegisterAppTypes(registry);
    game::RegisterProgressTypes(registry);
    game::RegisterRulesTypes(registry);
    game::RegisterPlayTypes(registry);
    game::RegisterObjectsTypes(registry);
    game::RegisterScriptsTypes(registry);
    app_test::RegisterFlowFakes(registry);
}

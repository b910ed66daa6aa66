// test_app links the application folder and the engine's facilities below it, and the folders up
// to the start menus, whose splash the demo's pre-menu holds.
#include "app/flow_fakes.h"
#include "harness/game_linked_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterGameUpToScripts(registry);
    app_test::RegisterFlowFakes(registry);
}

// test_app links the application folder and the engine's facilities below it.
#include "harness/linked_types.h"
#include "app/app_types.h"
#include "app/flow_fakes.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterEngineUnderTheGame(registry);
    game::RegisterAppTypes(registry);
    app_test::RegisterFlowFakes(registry);
}

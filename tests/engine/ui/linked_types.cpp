// test_engine_ui links the engine up to its widgets, and its own recording components.
#include "harness/linked_types.h"
#include "event_recorder.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterEngineUpToWidgets(registry);
    ui_test::RegisterRecorders(registry);
}

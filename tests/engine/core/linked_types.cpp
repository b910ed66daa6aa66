// test_engine_core links the engine's core.
#include "harness/linked_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    engine::RegisterCoreTypes(registry);
}

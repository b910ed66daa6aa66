// test_engine_io links the engine's core (and the io below it).
#include "harness/linked_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    engine::RegisterCoreTypes(registry);
}

// test_engine_backend links the whole engine, host included.
#include "harness/linked_types.h"
#include "engine/host/engine_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    engine::RegisterEngineTypes(registry);
}

// test_objects links the scene objects and everything below them.
#include "harness/game_linked_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterGameUpToObjects(registry);
}

// test_services links the shop and the application's dialogs and everything below them.
#include "harness/game_linked_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterGameUpToServices(registry);
}

// test_hints links the in-scene controls and everything below them (the start menus too).
#include "harness/game_linked_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterGameUpToHints(registry);
}

// test_scripts links the start menus and everything below them.
#include "harness/game_linked_types.h"
#include "menus_fixture.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterGameUpToScripts(registry);
    menus_test::RegisterMenusFakes(registry);
}

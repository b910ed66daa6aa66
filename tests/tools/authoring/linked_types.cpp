// test_tools_authoring links the whole game, the host and the authors' tools.
#include "harness/linked_types.h"
#include "engine/host/engine_types.h"
#include "tools/tools_types.h"
#include "ui/game_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    engine::RegisterEngineTypes(registry);
    game::RegisterGameTypes(registry);
    game::RegisterToolsTypes(registry);
}

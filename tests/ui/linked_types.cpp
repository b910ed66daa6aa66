// test_ui links the whole game (not the renderer and host that drive a frame).
#include "harness/linked_types.h"
#include "ui/game_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterEngineUnderTheGame(registry);
    game::RegisterGameTypes(registry);
}

/*
 * Enters the jigsaw's logic, its pieces and the area fitter in the component registry, each under
 * a string equal to its class name.
 */
#include "objects/objects_types.h"

#include "engine/core/fields.h"
#include "objects/game_logic_puzzle.h"
#include "objects/puzzle_pick.h"
#include "objects/puzzle_resiser.h"

namespace game {

void RegisterPuzzleTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<GameLogicPuzzle>(registry, "GameLogicPuzzle");
    engine::RegisterComponent<PuzzlePick>(registry, "PuzzlePick");
    engine::RegisterComponent<PuzzleResiser>(registry, "PuzzleResiser");
}

} // namespace game

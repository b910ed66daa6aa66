#pragma once
// The plain hint of a puzzle location. A swap puzzle flies one misplaced piece (chosen at
// random) home and the piece that lay there to where it came from; a rotation puzzle turns one
// crooked piece upright.
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace game {

class GameLogicPuzzle;

class PuzzlePieceHint {
public:
    // The hinted piece, null when no piece is left to hint.
    static engine::GameObject* Give(GameLogicPuzzle& logic);

private:
    static engine::GameObject* SwapPiece(GameLogicPuzzle& logic);
    static engine::GameObject* TurnPiece(GameLogicPuzzle& logic);
    static engine::Routine TurnUpright(engine::Ref<engine::GameObject> piece,
                                       engine::Ref<GameLogicPuzzle> logic);
};

} // namespace game

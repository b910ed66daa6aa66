#pragma once
// Autoplay of a puzzle location. A swap puzzle: the first misplaced piece is dragged onto the
// piece that lies on its place, so each drag puts one piece right. A rotation puzzle: the first
// crooked piece is tapped until it stands upright. It waits while pieces fly or turn, and is
// stuck when no piece came right for a while.
#include "tools/autoplay_strategy.h"

namespace engine {
class GameObject;
}

namespace game {

class GameLogicPuzzle;
class PuzzlePick;

class AutoplayPuzzleStrategy : public AutoplayStrategy {
public:
    // After a gesture: the pieces fly at 100 units a frame, a turn takes about twenty frames.
    static constexpr double settleSeconds = 0.5;
    // Everything has stood still this long before the next gesture.
    static constexpr double restSeconds = 0.15;
    // No piece came right for this long: stuck.
    static constexpr double stuckAfterSeconds = 30;

    AutoplayVerdict Think(AutoplayPointer& pointer, double now) override;

    // Pieces in right places (or upright).
    static int RightPieces(const GameLogicPuzzle& logic);

private:
    static bool Moving(const GameLogicPuzzle& logic);
    bool Swap(const GameLogicPuzzle& logic, AutoplayPointer& pointer);
    bool Turn(const GameLogicPuzzle& logic, AutoplayPointer& pointer);
    // The piece lying on `piece`'s place, or null.
    static PuzzlePick* Occupant(const GameLogicPuzzle& logic, const PuzzlePick& piece);
    // Misplaced or crooked pieces, in the puzzle's order.
    static std::string Wrong(const GameLogicPuzzle& logic);

    int right_ = -1;
    double lastChange_ = 0;
    double lookAgainAt_ = 0;
    double lastMoving_ = 0;
};

} // namespace game

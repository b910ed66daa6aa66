#pragma once
// The arithmetic of the jigsaw puzzle, kept apart from its components so each rule can be
// checked on its own: the turning step of a piece form, how a picture is cut into a grid,
// when a piece lies right (by place or by angle), how one turn steps, which variant a pass
// plays.
#include "engine/base/math_types.h"

namespace game {

// Shape of the pieces; decides the turning step.
enum class PuzzleForm { triangle = 0, hexagonal = 1, circle = 2, square = 3 };

class PuzzleRules {
public:
    // A piece lies right when it is closer than this to its place (puzzle units).
    static constexpr float placeTolerance = 4;
    // ...or when its angle is this close to upright (degrees).
    static constexpr float angleTolerance = 2.5f;

    // Degrees of one turn: triangle 120, hexagonal 60, circle 45, anything else 90.
    static float TurnStep(PuzzleForm form);
    // Random start turns are 1 .. MaxStartTurns(step) steps, so no piece starts upright.
    static int MaxStartTurns(float step);

    struct Grid {
        int columns = 0;
        int rows = 0;
        float x0 = 0; // lower-left corner of the grid, texture pixels
        float y0 = 0;
        float size = 0; // side of one piece
        int pieces() const { return columns * rows; }
        // Lower-left corner of the piece at `row` (from the bottom) and `column`.
        engine::Vector2 Corner(int row, int column) const;
    };
    struct Margins {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    // Cuts a `texture` of pixels into squares of `size` inside the margins, centred; a screen
    // narrower than 1.77 (width / height) loses a column, narrower than 1.55 one more. Empty
    // for a size of 0 or less.
    static Grid Cut(engine::Vector2 texture, float size, Margins margins, float screenAspect);

    // Whether a piece at `at` lies on its place `start`.
    static bool IsPlaceRight(engine::Vector2 at, engine::Vector2 start);
    // Whether a piece turned to `degrees` (any number of turns) is upright.
    static bool IsAngleRight(float degrees);
    // Degrees in [0, 360).
    static float Normalized(float degrees);

    // One frame of a turn that started at `start` (degrees in [0, 360)): the angle shown next,
    // and whether the turn goes on after it. A turn moves 5 degrees a frame, rounded to whole
    // degrees (halves to even), and ends short of the next step or when it passes 360.
    struct TurnFrame {
        float angle = 0;
        bool more = false;
    };
    static TurnFrame NextTurnFrame(float angle, float start, float step);
    // Where one whole turn from `start` ends (every frame of it run at once).
    static float TurnOnce(float start, float step);

    // Which automatic variant a location plays on its `passes`-th finish: the pass itself
    // while there are that many variants, else `randomPick` (a uniform draw the caller made).
    static int ChooseVariant(int passes, int variants, int randomPick);
};

} // namespace game

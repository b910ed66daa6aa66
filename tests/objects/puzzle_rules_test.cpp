// The puzzle's arithmetic: the cut of a picture, the turning steps and turns, when a piece lies
// right, which variant a pass plays.
#include "objects/puzzle_rules.h"

#include <gtest/gtest.h>

namespace {

using game::PuzzleForm;
using game::PuzzleRules;

// One cut and the grid expected from it. The margins enter as a group of four, and x0 and y0 are
// where the grid's lower-left corner lies in the picture.
struct CutCase {
    const char* what;
    engine::Vector2 texture;
    float size;
    PuzzleRules::Margins margins;
    float aspect;
    int columns, rows;
    float x0, y0;
};

TEST(PuzzleRules, CutsThePictureIntoAGridThatNarrowScreensNarrow) {
    // A lost column widens the strips at the sides: 7 of 8 columns leave 128 pixels, 64 on each
    // side. With margins the grid is centred in what they leave: 700 - 50 - 10 = 640 holds 3 rows
    // of 192, the 64 left over are halved to 32, and the margin of 10 below makes y0 = 42.
    const CutCase cases[] = {
        {"wide screen", {1024, 768}, 128, {}, 16.0f / 9.0f, 8, 6, 0, 0},
        {"a 1.6 screen loses a column", {1024, 768}, 128, {}, 1.6f, 7, 6, 64, 0},
        {"a 4:3 screen loses two", {1024, 768}, 128, {}, 4.0f / 3.0f, 6, 6, 128, 0},
        {"margins take their share, the grid is centred",
         {1024, 768},
         192,
         {128, 128, 0, 0},
         16.0f / 9.0f,
         4,
         4,
         128,
         0},
        {"what does not fill a piece is split round the grid",
         {1000, 700},
         192,
         {0, 0, 50, 10},
         2.0f,
         5,
         3,
         20,
         42},
        {"a piece size of 0 cuts nothing", {1024, 768}, 0, {}, 2.0f, 0, 0, 0, 0},
        {"a negative piece size cuts nothing", {1024, 768}, -5, {}, 2.0f, 0, 0, 0, 0},
        {"margins wider than the picture cut nothing", {300, 300}, 100, {200, 200, 0, 0}, 2.0f, 0, 0, 0, 0},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PuzzleRules::Grid grid = PuzzleRules::Cut(c.texture, c.size, c.margins, c.aspect);
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_EQ(grid.rows, c.rows);
        // An empty grid has no corner worth comparing, so the zeros in those cases are not
        // checked.
        if (grid.pieces() == 0) continue;
        EXPECT_FLOAT_EQ(grid.x0, c.x0);
        EXPECT_FLOAT_EQ(grid.y0, c.y0);
    }
}

// Corner takes the row first and the column second: row 5, column 1 begins at x = 128, y = 640.
// Rows count upwards from the bottom.
TEST(PuzzleRules, NumbersPiecesFromTheLowerLeftAlongEachRow) {
    const PuzzleRules::Grid grid = PuzzleRules::Cut({1024, 768}, 128, {}, 2.0f);
    ASSERT_EQ(grid.pieces(), 48);
    EXPECT_EQ(grid.Corner(0, 0), (engine::Vector2{0, 0}));
    EXPECT_EQ(grid.Corner(0, 7), (engine::Vector2{896, 0}));
    EXPECT_EQ(grid.Corner(5, 1), (engine::Vector2{128, 640}));
}

// The largest random start is one step short of a full circle, 360 / step - 1: a hexagonal piece
// gets at most 5 turns of 60, as a sixth would bring it upright. A form outside the enum turns
// like a square.
TEST(PuzzleRules, EachFormTurnsByItsOwnStepAndNoStartTurnIsUpright) {
    struct Case {
        PuzzleForm form;
        float step;
        int maxStartTurns;
    };
    const Case cases[] = {
        {PuzzleForm::triangle, 120, 2}, {PuzzleForm::hexagonal, 60, 5},      {PuzzleForm::circle, 45, 7},
        {PuzzleForm::square, 90, 3},    {static_cast<PuzzleForm>(9), 90, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.form));
        EXPECT_FLOAT_EQ(PuzzleRules::TurnStep(c.form), c.step);
        EXPECT_EQ(PuzzleRules::MaxStartTurns(c.step), c.maxStartTurns);
        // Every random start, 1 .. max steps, leaves the piece crooked.
        for (int k = 1; k <= c.maxStartTurns; ++k)
            EXPECT_FALSE(PuzzleRules::IsAngleRight(static_cast<float>(k) * c.step)) << k;
    }
}

// A turn that reaches 360 gives 0, not 360, so angles do not grow with repeated turns.
TEST(PuzzleRules, ATurnEndsOnTheNextStepAndPastFullCircleAtUpright) {
    struct Case {
        const char* what;
        float start, step, end;
    };
    const Case cases[] = {
        {"square from 90", 90, 90, 180},
        {"square from 180", 180, 90, 270},
        {"square from 270 wraps to 0", 270, 90, 0},
        {"hexagonal from 300 wraps to 0", 300, 60, 0},
        {"hexagonal from 0", 0, 60, 60},
        {"triangle from 240 wraps to 0", 240, 120, 0},
        {"circle from 45", 45, 45, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(PuzzleRules::TurnOnce(c.start, c.step), c.end);
    }
    // Three turns of a square piece from 90 degrees bring it upright.
    float angle = 90;
    // Goes from 90 over 180 and 270 to 0.
    for (int i = 0; i < 3; ++i)
        angle = PuzzleRules::TurnOnce(angle, 90);
    EXPECT_FLOAT_EQ(angle, 0);
    EXPECT_TRUE(PuzzleRules::IsAngleRight(angle));
}

// Feeds each frame's angle back in while the start and the step stay fixed, as the end of the turn
// is worked out from these two. A quarter turn takes 90 / 5 = 18 frames.
TEST(PuzzleRules, ATurnMovesFiveDegreesAFrame) {
    // Only the angle matters as a start; true is there to let the loop begin.
    PuzzleRules::TurnFrame frame{90, true};
    int frames = 0;
    while (frame.more) {
        const float before = frame.angle;
        frame = PuzzleRules::NextTurnFrame(frame.angle, 90, 90);
        EXPECT_FLOAT_EQ(frame.angle - before, 5) << frames;
        ++frames;
    }
    EXPECT_EQ(frames, 18);
}

TEST(PuzzleRules, APieceLiesRightCloserThanFourUnitsOrWithinHalfAStepOfUpright) {
    struct Place {
        engine::Vector2 at;
        bool right;
    };
    // The limit itself is outside: 3.9 units off is right, 4 is not. Distance is measured in a
    // straight line, so 3 off on both axes is about 4.24 and wrong.
    const Place places[] = {
        {{103.9f, 50}, true}, {{104, 50}, false}, {{100, 46.1f}, true}, {{100, 50}, true}, {{97, 47}, false},
    };
    for (const Place& p : places)
        EXPECT_EQ(PuzzleRules::IsPlaceRight(p.at, {100, 50}), p.right) << p.at.x << "," << p.at.y;
    struct Angle {
        float degrees;
        bool right;
    };
    // The cases close in on the limit from both sides, 2 degrees in and 3 out, and show that full
    // circles and negative angles are folded first: 720 and -2 count as upright.
    const Angle angles[] = {{0, true},  {360, true},  {2, true},   {358, true},  {-2, true},  {720, true},
                            {3, false}, {357, false}, {90, false}, {180, false}, {-90, false}};
    for (const Angle& a : angles)
        EXPECT_EQ(PuzzleRules::IsAngleRight(a.degrees), a.right) << a.degrees;
}

// The random number is ignored while the pass count is below the number of variants: pass 1 of 2
// takes variant 1 although the draw says 0. From pass 2 of 2 on, the draw decides.
TEST(PuzzleRules, APassPlaysItsOwnVariantWhileThereIsOneThenARandomOne) {
    struct Case {
        int passes, variants, random, chosen;
    };
    const Case cases[] = {{0, 2, 1, 0}, {1, 2, 0, 1}, {2, 2, 1, 1}, {2, 2, 0, 0}, {7, 3, 2, 2}, {0, 1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PuzzleRules::ChooseVariant(c.passes, c.variants, c.random), c.chosen)
            << c.passes << " of " << c.variants;
}

} // namespace

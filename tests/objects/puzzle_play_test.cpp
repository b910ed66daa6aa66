// The puzzle in a scene: the cut, the shuffle and the random turns, the swap drag, the turns,
// the end of the location and the in-time award.
#include "engine/events/event_data.h"
#include "engine/graphics/image.h"
#include "engine/io/player_prefs.h"
#include "objects/puzzle_resiser.h"
#include "objects/puzzle_rules.h"
#include "puzzle_fixture.h"

#include <set>

namespace puzzle_test {
namespace {

using engine::Vector2;

class PuzzlePlay : public PuzzleFixture {};

// Checks the state straight after loading: numbering, right places, shuffle, task line, backing
// and clock.
TEST_F(PuzzlePlay, CutsNumberedPiecesWhoseRightPlacesFormTheGrid) {
    Load(R"(isSwapable="true")");
    game::GameLogicPuzzle& logic = Logic();
    ASSERT_EQ(logic.allActiveItems.size(), 8u);
    ASSERT_EQ(logic.puzzlesRot.size(), 8u);
    // Piece 1 is the lower-left square, piece 5 the one above it.
    EXPECT_EQ(Piece("1").startPosition, (Vector2{64, 64}));
    // Right places are piece centres: the fourth column gives 3 * 128 + 64 = 448, the second row
    // 128 + 64 = 192.
    EXPECT_EQ(Piece("4").startPosition, (Vector2{448, 64}));
    EXPECT_EQ(Piece("5").startPosition, (Vector2{64, 192}));
    // The shuffle only exchanges places: each place holds one piece.
    std::set<std::pair<float, float>> places;
    // Two pieces on one place would collapse into a single entry of the set, so eight entries mean
    // eight different places.
    for (const auto& item : logic.allActiveItems) {
        const Vector2 at = item->GetComponent<game::PuzzlePick>()->AreaPosition();
        places.insert({at.x, at.y});
    }
    EXPECT_EQ(places.size(), 8u);
    EXPECT_EQ(TaskText(), "Solve the puzzle");
    // The black backing lies under the pieces, over the whole grid.
    ASSERT_TRUE(logic.puzzleBack);
    EXPECT_EQ(logic.puzzleBack->name(), "back");
    EXPECT_EQ(logic.puzzleBack->rectTransform()->sizeDelta, (Vector2{512, 256}));
    // The scene declares the clock inactive, so the puzzle logic must have switched it on.
    EXPECT_TRUE(engine::GameObject::Find("Hud/Clock")->activeSelf());
}

// Brackets the delay between the last right piece and the end dialog from both sides.
TEST_F(PuzzlePlay, SwappingEveryPieceHomeEndsTheLocationTwoSecondsLater) {
    Load(R"(isSwapable="true")");
    h.StepSeconds(0.6); // the pieces are locked at first
    SolveBySwaps();
    // The game ended somewhere within the last 0.3 second step of SolveBySwaps. After this second
    // 1.0 to 1.3 seconds have passed, too few for the dialog; after the next 1.2 it is 2.2 to 2.5,
    // past the two seconds.
    h.StepSeconds(1);
    ASSERT_TRUE(Logic().endGame);
    EXPECT_EQ(RightCount(), 8);
    EXPECT_EQ(TaskText(), "Well done!");
    EXPECT_EQ(end.dialogs, 0);
    h.StepSeconds(1.2);
    EXPECT_EQ(end.dialogs, 1);
    // A finished puzzle takes no more presses.
    for (const auto& item : Logic().allActiveItems)
        EXPECT_FALSE(item->GetComponent<engine::Image>()->raycastTarget) << item->name();
}

// Both problems are only logged: in each case the eight pieces are still cut.
TEST_F(PuzzlePlay, AMissingTaskTextOrTaskPanelIsReportedAndPlayGoesOn) {
    struct Case {
        const char* what;
        bool translated;
        const char* logic;
        const char* error; // empty: none of the puzzle's errors
    };
    // In the fixture's scene Hud/Clock/Time has a Text but no TextPanelWorker, and pointing
    // findText at it counts as having no task panel.
    const Case cases[] = {
        {"translated, with its panel", true, R"(isSwapable="true")", ""},
        {"no text for the task line", false, R"(isSwapable="true")",
         "VORTANE GameLogicPuzzle : taskPanelText is empty in Garden"},
        {"no task panel", true, R"(isSwapable="true" findText="@Hud/Clock/Time")",
         "VORTANE GameLogicPuzzle : Garden has empty findText field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.WriteContent("Resources/Localization/en.xml",
                       c.translated
                           ? R"(<language><text key="Solve the puzzle">Solve the puzzle</text></language>)"
                           : "<language/>");
        // The language file is written before the restart, so that the restarted engine meets the
        // new one. The log is cleared after it, so that only messages from this Load are judged.
        h.Restart();
        h.log().Clear();
        Load(c.logic);
        const std::string wanted = c.error;
        if (wanted.empty())
            EXPECT_FALSE(h.log().Contains("VORTANE GameLogicPuzzle")) << h.Problems();
        else
            EXPECT_TRUE(h.log().Contains(wanted)) << h.Problems();
        EXPECT_EQ(Logic().allActiveItems.size(), 8u);
    }
}

// The stored number of passes picks the variant: 0 plays the first and 1 the second, whose 1024 x
// 256 picture gives twice the pieces.
TEST_F(PuzzlePlay, EachPassPlaysTheNextVariantAndHidesTheOthers) {
    struct Case {
        int passes;
        const char* shown;
        const char* hidden;
        size_t pieces;
    };
    // Two passes and more: one of the two at random (seed 1 of the harness draws the first).
    const Case cases[] = {{0, "Picture", "Second", 8}, {1, "Second", "Picture", 8 * 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passes);
        // Removes what the previous case stored, so the pass count set next is the only thing
        // carried into the location.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("FindGameGarden", c.passes);
        Load(R"(isSwapable="true")", 0, true);
        EXPECT_EQ(Logic().currentAutoPuzzle->name(), c.shown);
        EXPECT_TRUE(
            engine::GameObject::Find("LevelCanvas/LevelPanel/Items")->FindChild(c.shown)->activeSelf());
        EXPECT_FALSE(
            engine::GameObject::Find("LevelCanvas/LevelPanel/Items")->FindChild(c.hidden)->activeSelf());
        EXPECT_EQ(Logic().allActiveItems.size(), c.pieces) << h.Problems();
    }
    std::set<std::string> drawn;
    // Pass counts 2 to 13 all lie past the two variants, so each run draws at random. With an even
    // draw, twelve runs would all hit the same variant about once in 2000 times.
    for (int run = 0; run < 12; ++run) {
        engine::PlayerPrefs::SetInt("FindGameGarden", 2 + run);
        Load(R"(isSwapable="true")", 0, true);
        drawn.insert(Logic().currentAutoPuzzle->name());
    }
    EXPECT_EQ(drawn.size(), 2u) << "past the last variant both are drawn";
}

// A rule on didFindLastItem with cancelstd replaces the standard ending: the end screen is
// cancelled once, no dialog comes and the task line keeps its text, although endGame is still set.
TEST_F(PuzzlePlay, ALastPieceRuleTakesTheEndOver) {
    Rules(R"(<rule scene="Garden" event="didFindLastItem" cancelstd="yes"/>)");
    Load(R"(isSwapable="true")");
    h.StepSeconds(0.6);
    SolveBySwaps();
    // Longer than the two seconds after which the dialog would otherwise open, so its absence
    // means something.
    h.StepSeconds(3);
    ASSERT_TRUE(Logic().endGame);
    EXPECT_EQ(end.cancelled, 1);
    EXPECT_EQ(end.dialogs, 0);
    EXPECT_EQ(TaskText(), "Solve the puzzle");
}

// The number in a piece's name leads to its entry among the right pieces. With one name unreadable
// only 7 of 8 can count, even when all the pieces are home.
TEST_F(PuzzlePlay, APieceNotNamedByItsNumberNeverCountsSoThePuzzleCannotEnd) {
    Load(R"(isSwapable="true")");
    h.StepSeconds(0.6);
    Logic().allActiveItems[2]->SetName("x");
    // The helper goes by position, not by name, so it still brings the renamed piece home. As
    // endGame stays false it runs through all its 20 passes.
    SolveBySwaps();
    h.StepSeconds(3);
    EXPECT_FALSE(Logic().endGame);
    EXPECT_EQ(RightCount(), 7);
    EXPECT_EQ(end.dialogs, 0);
}

// Plays the drag through the pointer handlers themselves: down picks a piece up, enter and exit
// choose or drop the target, and up decides between a swap and the flight back.
TEST_F(PuzzlePlay, ADraggedPieceDroppedOnAnotherSwapsWithItAndElsewhereFliesBack) {
    Load(R"(isSwapable="true")");
    game::PuzzlePick& a = Piece("1");
    game::PuzzlePick& b = Piece("2");
    engine::PointerEventData data;
    data.position = {640, 360};
    // Locked for its first half second.
    a.OnPointerDown(data);
    EXPECT_FALSE(Logic().currentSwappingItem);
    h.StepSeconds(0.6);

    // The shuffle may have put these two pieces anywhere, so the swap is checked against the
    // places they were picked up from, not against their right places.
    const Vector2 aFrom = a.AreaPosition();
    const Vector2 bFrom = b.AreaPosition();
    a.OnPointerDown(data);
    ASSERT_EQ(Logic().currentSwappingItem.Get(), a.gameObject());
    EXPECT_NE(a.gameObject()->parent()->name(), "Items"); // drawn above the pieces
    // With its raycast target off, the dragged piece does not catch the pointer, which has to
    // reach the piece underneath.
    EXPECT_FALSE(a.GetComponent<engine::Image>()->raycastTarget);
    // A second piece cannot be picked up while one is dragged.
    b.OnPointerDown(data);
    EXPECT_EQ(Logic().currentSwappingItem.Get(), a.gameObject());
    // The enter must come before the release: it makes b the piece that a is dropped on.
    b.OnPointerEnter(data);
    a.OnPointerUp(data);
    h.StepSeconds(0.5);
    EXPECT_LT(Vector2::Distance(a.AreaPosition(), bFrom), 0.01f);
    EXPECT_LT(Vector2::Distance(b.AreaPosition(), aFrom), 0.01f);
    EXPECT_EQ(a.gameObject()->parent()->name(), "Items");
    EXPECT_FALSE(Logic().currentSwappingItem);

    // Entered and left again: dropped on nothing, it goes back where it was picked up.
    const Vector2 home = a.AreaPosition();
    // Picked up from its new place, since the swap above moved it; that place is the one it must
    // return to.
    a.OnPointerDown(data);
    data.position = {10, 700};
    a.OnDrag(data);
    b.OnPointerEnter(data);
    // Leaving b takes it back as the target, so the release finds nothing to swap with.
    b.OnPointerExit(data);
    a.OnPointerUp(data);
    h.StepSeconds(0.5);
    EXPECT_LT(Vector2::Distance(a.AreaPosition(), home), 0.01f);
    EXPECT_TRUE(a.GetComponent<engine::Image>()->raycastTarget);
}

// The slight shrinking to 0.98 marks a piece that is not right yet. The flag is looked up through
// PieceIndex, not by the piece's place in the loop.
TEST_F(PuzzlePlay, ARightPieceIsFullSizeAndAWrongOneSmaller) {
    Load(R"(isSwapable="true")");
    for (const auto& item : Logic().allActiveItems) {
        const int index = Logic().PieceIndex(item.Get());
        const float scale = item->rectTransform()->localScale.x;
        EXPECT_FLOAT_EQ(scale, Logic().puzzlesRot[static_cast<size_t>(index)] ? 1.0f : 0.98f) << item->name();
    }
}

// With isSwapable off the pieces are turned instead of moved. A square piece starts at 90, 180 or
// 270 degrees and so needs 3, 2 or 1 taps.
TEST_F(PuzzlePlay, RotationPiecesStartCrookedAndTapsTurnThemUpright) {
    Load(R"(isSwapable="false")");
    ASSERT_EQ(Logic().allActiveItems.size(), 8u);
    EXPECT_EQ(RightCount(), 0);
    EXPECT_FLOAT_EQ(Logic().rotationAngle, 90);
    for (const auto& item : Logic().allActiveItems) {
        auto* pick = item->GetComponent<game::PuzzlePick>();
        EXPECT_FALSE(game::PuzzleRules::IsAngleRight(pick->Angle())) << item->name();
        int taps = 0;
        while (!game::PuzzleRules::IsAngleRight(pick->Angle()) && taps < 4) {
            pick->RotatePuzzle();
            // If this second call counted, each pass would turn the piece by 180 degrees: one at
            // 90 would go to 270 and back to 90, never upright, and the check on three taps would
            // fail.
            pick->RotatePuzzle(); // ignored: a turn is under way
            h.StepSeconds(0.5);
            ++taps;
        }
        EXPECT_LE(taps, 3) << item->name();
        EXPECT_FLOAT_EQ(item->rectTransform()->localScale.x, 1) << item->name();
    }
    EXPECT_TRUE(Logic().endGame);
    // The last turn already ended the game inside its own half second step, so 2.1 seconds more
    // are enough for the dialog.
    h.StepSeconds(2.1);
    EXPECT_EQ(end.dialogs, 1);
}

// Plays the same puzzle under a generous and under a hopeless limit; only the first may store the
// award.
TEST_F(PuzzlePlay, FinishingUnderTheStandsTimeLimitStoresTheInTimeAward) {
    for (const bool inTime : {true, false}) {
        SCOPED_TRACE(inTime);
        // Without this the award stored by the first round would still be there and spoil the
        // second.
        engine::PlayerPrefs::DeleteAll();
        Load(R"(isSwapable="false")", inTime ? 200 : 1);
        // By now the limit of 1 second has passed. Eight pieces with up to three half second turns
        // add 12 seconds at most, far below the limit of 200.
        h.StepSeconds(1.5);
        for (const auto& item : Logic().allActiveItems) {
            auto* pick = item->GetComponent<game::PuzzlePick>();
            for (int taps = 0; taps < 4 && !game::PuzzleRules::IsAngleRight(pick->Angle()); ++taps) {
                pick->RotatePuzzle();
                h.StepSeconds(0.5);
            }
        }
        ASSERT_TRUE(Logic().endGame);
        h.Step(2);
        // True in both rounds: it says that a time limit was looked at, not that it was kept.
        EXPECT_TRUE(Logic().checkForTime);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("FindInTime2", 0), inTime ? 1 : 0);
        EXPECT_GT(Logic().TimeSpend(), 1.5f);
    }
}

// The stored flag is used up by the start: it is set back to 0, so it does not ask for another
// countdown.
TEST_F(PuzzlePlay, AStoredTimerStartsACountdownFromTheTimeLimitOnce) {
    engine::PlayerPrefs::SetInt("timer", 1);
    Load(R"(isSwapable="true")", 90);
    EXPECT_TRUE(Logic().clock.isTimer);
    // The default of 7 tells a stored 0 from a missing key, which would read as 7.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("timer", 7), 0);
    h.StepSeconds(1);
    auto* clock = engine::GameObject::Find("Hud/Clock/Time")->GetComponent<engine::Text>();
    // The limit of 90 seconds starts at 01:30, and one second later 01:29 is left.
    EXPECT_EQ(clock->text, "01:29");
}

} // namespace
} // namespace puzzle_test

namespace puzzle_test {
namespace {

// The smaller of the two ratios of space to area wins, times the fill. For 1024 x 768 in 1280 x
// 600 that is 600 / 768 = 0.78 rather than 1280 / 1024 = 1.25. An area with a side of 0 gives 1
// instead of a division by zero.
TEST(PuzzleResiserFit, TheAreaFillsItsShareOfTheSpaceAlongItsTighterSide) {
    struct Case {
        engine::Vector2 area, space;
        float fill, factor;
    };
    const Case cases[] = {
        {{1024, 768}, {1280, 600}, 1, 600.0f / 768},     // height bounds a landscape picture
        {{1024, 768}, {800, 1000}, 1, 800.0f / 1024},    // width bounds it on a tall space
        {{768, 1024}, {1280, 600}, 0.5f, 300.0f / 1024}, // a portrait picture, half the space
        {{0, 768}, {1280, 600}, 1, 1},                   // nothing to fit: left as it is
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(game::PuzzleResiser::FitFactor(c.area, c.space, c.fill), c.factor)
            << c.area.x << "x" << c.area.y << " in " << c.space.x << "x" << c.space.y;
}

class PuzzleResiserPlay : public PuzzleFixture {};

// Area, pieces and right places must grow by the same factor; if only one of them did, pieces
// lying right would be judged wrong.
TEST_F(PuzzleResiserPlay, FittingScalesThePiecesAndTheirPlacesAlike) {
    // Has to be set before Load, which writes it into the scene.
    areaComponents = R"(<PuzzleResiser fill="0.5"/>)";
    Load(R"(isSwapable="true")");
    h.Step(2);
    auto* area = engine::GameObject::Find("LevelCanvas/LevelPanel/Items")->rectTransform();
    // k is 1.25. The height would allow 360 / 256 = 1.41, so the width is the tighter side. Piece
    // 1 then has its right place at x = 80, piece 5 at y = 240, and a piece is 160 wide.
    const float k =
        640.0f / 512; // half the 1280 wide panel over the 512 wide picture (tighter than 360 / 256)
    EXPECT_FLOAT_EQ(area->sizeDelta.y, 256 * k);
    EXPECT_FLOAT_EQ(area->sizeDelta.x, 512 * k);
    EXPECT_FLOAT_EQ(Piece("1").startPosition.x, 64 * k);
    EXPECT_FLOAT_EQ(Piece("5").startPosition.y, 192 * k);
    EXPECT_FLOAT_EQ(Piece("1").gameObject()->rectTransform()->sizeDelta.x, 128 * k);
    // What lay right still lies right, and the puzzle can still be finished.
    for (const auto& item : Logic().allActiveItems) {
        auto* pick = item->GetComponent<game::PuzzlePick>();
        // Judged afresh from the scaled positions and compared with the flag the logic keeps.
        const bool right = game::PuzzleRules::IsPlaceRight(pick->AreaPosition(), pick->startPosition);
        EXPECT_EQ(right, Logic().puzzlesRot[static_cast<size_t>(Logic().PieceIndex(item.Get()))] == 1)
            << item->name();
    }
    h.StepSeconds(0.6);
    SolveBySwaps();
    h.StepSeconds(0.5);
    EXPECT_TRUE(Logic().endGame);
}

} // namespace
} // namespace puzzle_test

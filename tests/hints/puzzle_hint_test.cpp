// The plain hint of a puzzle: a misplaced piece flies home and the piece lying there takes its
// old place; a crooked piece turns upright. Hints given one after another finish the puzzle.
#include "../objects/puzzle_fixture.h"
#include "hints/puzzle_piece_hint.h"
#include "objects/puzzle_rules.h"

#include <map>
#include <string>

namespace puzzle_test {
namespace {

using engine::Vector2;

class PuzzleHint : public PuzzleFixture {};

TEST_F(PuzzleHint, ASwapHintPutsOnePieceHomeAndTheOneThereWhereItCameFrom) {
    Load(R"(isSwapable="true")");
    h.StepSeconds(0.6);
    for (int hint = 0; hint < 8 && !Logic().endGame; ++hint) {
        const int before = RightCount();
        std::map<std::string, Vector2> was;
        for (const auto& item : Logic().allActiveItems)
            was[item->name()] = item->GetComponent<game::PuzzlePick>()->AreaPosition();
        engine::GameObject* hinted = game::PuzzlePieceHint::Give(Logic());
        ASSERT_NE(hinted, nullptr) << "hint " << hint;
        auto* pick = hinted->GetComponent<game::PuzzlePick>();
        EXPECT_NE(Logic().puzzlesRot[static_cast<size_t>(Logic().PieceIndex(hinted))], 1)
            << "a right piece hinted";
        h.StepSeconds(0.5);
        EXPECT_LT(Vector2::Distance(pick->AreaPosition(), pick->startPosition), 0.01f) << hinted->name();
        EXPECT_GT(RightCount(), before);
        // Exactly one other piece moved, onto the hinted piece's old place.
        int moved = 0;
        for (const auto& item : Logic().allActiveItems) {
            if (item.Get() == hinted) continue;
            const Vector2 now = item->GetComponent<game::PuzzlePick>()->AreaPosition();
            if (Vector2::Distance(now, was[item->name()]) < 0.01f) continue;
            ++moved;
            EXPECT_LT(Vector2::Distance(now, was[hinted->name()]), 0.01f) << item->name();
        }
        EXPECT_EQ(moved, 1);
    }
    EXPECT_TRUE(Logic().endGame);
    EXPECT_EQ(game::PuzzlePieceHint::Give(Logic()), nullptr) << "nothing is left to hint";
}

TEST_F(PuzzleHint, ARotationHintTurnsOneCrookedPieceUprightAndCountsIt) {
    Load(R"(isSwapable="false")");
    for (int hint = 0; hint < 8; ++hint) {
        engine::GameObject* hinted = game::PuzzlePieceHint::Give(Logic());
        ASSERT_NE(hinted, nullptr) << "hint " << hint;
        EXPECT_FALSE(game::PuzzleRules::IsAngleRight(hinted->rectTransform()->localRotation));
        // The player's taps wait for the hint's turn.
        EXPECT_TRUE(hinted->GetComponent<game::PuzzlePick>()->pushButton);
        h.StepSeconds(2);
        EXPECT_FLOAT_EQ(hinted->rectTransform()->localRotation, 0);
        EXPECT_FLOAT_EQ(hinted->rectTransform()->localScale.x, 1);
        EXPECT_EQ(Logic().puzzlesRot[static_cast<size_t>(Logic().PieceIndex(hinted))], 1);
        EXPECT_EQ(RightCount(), hint + 1);
    }
    EXPECT_TRUE(Logic().endGame);
    h.StepSeconds(2.1);
    EXPECT_EQ(end.dialogs, 1);
}

} // namespace
} // namespace puzzle_test

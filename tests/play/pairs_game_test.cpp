// The find-the-pairs game: two taps in a row on the halves of one pair find it; the task
// panel counts two objects a pair; pairs are drawn whole.
#include "variants_fixture.h"

#include "play/task_object_script.h"

#include <map>

namespace play_test {
namespace {

using Pairs = std::vector<std::pair<std::string, int>>;
// Each entry is an item name and a group number shared by its two halves. The halves lie apart in
// the list: anchor at 0 and 2, bell at 1 and 4, cog at 3 and 5.
const Pairs kThreePairs = {{"anchor", 1}, {"bell", 2}, {"anchor", 1}, {"cog", 3}, {"bell", 2}, {"cog", 3}};

class PairsTest : public VariantsFixture {};

// A half without an outline counts as not highlighted, so a false result says something only once
// the same half has been seen highlighted.
bool Highlighted(const game::PickItem* half) {
    return half->highlightOutline && half->highlightOutline->enabled();
}

// Taps anchor, bell, bell. The second tap moves oldItem from the anchor to the bell, so the third
// completes the bell pair and the anchor tap is forgotten.
TEST_F(PairsTest, AnotherGroupsHalfMovesTheChoiceAndLosesTheFirstHighlight) {
    auto& logic = PlayPairs(kThreePairs, 3);
    ASSERT_EQ(logic.activeItems.size(), 6u) << h.Problems();
    EXPECT_EQ(game::GameLogicFind::Instance.Get(), nullptr) << "the find game's slot stays empty";
    auto anchors = Halves("anchor");
    auto bells = Halves("bell");
    anchors[0]->Pick();
    EXPECT_EQ(logic.oldItem.Get(), anchors[0]->gameObject());
    EXPECT_TRUE(Highlighted(anchors[0]));
    bells[0]->Pick();
    EXPECT_FALSE(Highlighted(anchors[0])) << "the first half loses its highlight at the second tap";
    EXPECT_TRUE(Highlighted(bells[0]));
    EXPECT_EQ(logic.oldItem.Get(), bells[0]->gameObject());
    EXPECT_FALSE(anchors[0]->isPick);
    EXPECT_EQ(App().ScoreValue(), 0) << "no pair yet";
    bells[1]->Pick();
    EXPECT_TRUE(bells[0]->isPick);
    EXPECT_TRUE(bells[1]->isPick);
    EXPECT_FALSE(anchors[0]->isPick);
    EXPECT_EQ(App().ScoreValue(), 100) << "one score for the pair";
    // isPick and the score are read straight after the tap; the lists and the cleared choice are
    // read only after these two steps.
    h.Step(2);
    EXPECT_EQ(Names(logic.activeItems), (std::vector<std::string>{"anchor", "anchor", "cog", "cog"}));
    EXPECT_EQ(logic.oldItem.Get(), nullptr);
    // The count is in objects, not pairs: six at the start less the two bells leaves 4.
    EXPECT_EQ(logic.selectedItemsCount, 4);
}

// A repeated tap must neither count as the second half nor drop the choice: the first half stays
// in oldItem, and its true partner can still complete the pair.
TEST_F(PairsTest, TheFirstHalfTappedAgainIsNoPair) {
    auto& logic = PlayPairs(kThreePairs, 3);
    auto anchors = Halves("anchor");
    anchors[0]->Pick();
    anchors[0]->Pick();
    EXPECT_FALSE(anchors[0]->isPick);
    EXPECT_EQ(logic.oldItem.Get(), anchors[0]->gameObject());
    EXPECT_TRUE(Highlighted(anchors[0]));
    EXPECT_EQ(App().ScoreValue(), 0);
    anchors[1]->Pick();
    EXPECT_TRUE(anchors[0]->isPick && anchors[1]->isPick);
}

TEST_F(PairsTest, AWordOfTwoPairsCountsDownByAPairAndGoesWithTheLast) {
    // Four objects of one kind in two pairs, and one other pair.
    auto& logic =
        PlayPairs({{"coin", 1}, {"coin", 2}, {"bell", 3}, {"coin", 1}, {"coin", 2}, {"bell", 3}}, 3);
    auto* panel = logic.Panel();
    auto* word = panel->GetElementWithName("coin", false);
    ASSERT_NE(word, nullptr) << h.Problems();
    EXPECT_EQ(word->Count, 4) << "two per pair";
    // The coins carry groups 1, 2, 1, 2 in list order, so 0 goes with 2 and 1 with 3. The indices
    // below rely on Halves keeping that order.
    auto coins = Halves("coin");
    coins[0]->Pick();
    coins[1]->Pick(); // another pair of the same kind: no find
    EXPECT_EQ(word->Count, 4);
    coins[3]->Pick(); // coins[1]'s partner
    EXPECT_EQ(word->Count, 2);
    EXPECT_FALSE(word->IsPicked);
    h.Step(2);
    // These two are the coin pair the first find left untouched, so the word goes from 2 to 0 and
    // is struck only now.
    coins[0]->Pick();
    coins[2]->Pick();
    EXPECT_EQ(word->Count, 0);
    EXPECT_TRUE(word->IsPicked);
    h.StepSeconds(1.8); // the struck word stays 1.7 s
    EXPECT_EQ(panel->GetElementWithName("coin", false), nullptr);
    EXPECT_EQ(panel->WordsCount(), 1) << "a struck pair word leaves its place empty";
}

TEST_F(PairsTest, TheLastPairEndsTheLocation) {
    auto& logic = PlayPairs({{"anchor", 1}, {"anchor", 1}, {"bell", 2}, {"bell", 2}}, 2);
    for (const char* name : {"anchor", "bell"}) {
        auto halves = Halves(name);
        halves[0]->Pick();
        halves[1]->Pick();
        h.Step(2);
    }
    // Both pairs are found by now, but the last struck word is still on the panel. The location
    // ends with the word, not with the tap, hence the 2 s wait before the flag is expected.
    EXPECT_FALSE(logic.isNullItems) << "not before the last word has gone";
    h.StepSeconds(2);
    EXPECT_TRUE(logic.isNullItems);
    EXPECT_TRUE(logic.NoItemsLeft());
    EXPECT_EQ(Message(logic), "Well done!");
    EXPECT_EQ(logic.ItemsLeftToFind(), 0);
}

TEST_F(PairsTest, AMissIsCountedByThePairsGame) {
    auto& logic = PlayPairs(kThreePairs, 3);
    ASSERT_TRUE(logic.CountMiss());
    EXPECT_EQ(logic.countPress, 1);
    EXPECT_TRUE(h.log().Contains("GameLogicFindPair countPress = 1")) << h.Problems();
    // While clicks are ignored, CountMiss returns false and countPress keeps its earlier value of
    // 1.
    logic.SetIgnoreClickCounting(true);
    EXPECT_FALSE(logic.CountMiss());
    EXPECT_EQ(logic.countPress, 1);
}

struct DrawCase {
    const char* name;
    int maxItems;
    size_t chosen; // objects drawn: whole pairs, also past maxItems
};
// An odd maxItems is rounded up to whole pairs, so 3 draws 4 objects. A number beyond the scene's
// stock is capped, so 9 draws the 6 there are.
const DrawCase kDraws[] = {
    {"OneTakesAWholePair", 1, 2}, {"TwoIsOnePair", 2, 2},     {"ThreeTakesTwoPairs", 3, 4},
    {"SixIsEveryPair", 6, 6},     {"MoreThanThereAre", 9, 6},
};
class PairsDrawTest : public VariantsFixture, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(PairsDrawTest, PairsAreDrawnWholeAndTheRestLeave) {
    const DrawCase& c = GetParam();
    auto& logic = PlayPairs(kThreePairs, 3);
    // Back to every object of the scene, then the draw.
    logic.allActiveItems.clear();
    // Passing true includes inactive objects, so those hidden by the draw inside PlayPairs come
    // back into the list. The count of shown objects below needs the same, to see hidden ones and
    // add 0 for them.
    for (auto* pick : Art()->GetComponentsInChildren<game::PickItem>(true))
        logic.allActiveItems.push_back(pick->gameObject());
    logic.AddRandomItemsToSelectedItems(c.maxItems);
    ASSERT_EQ(logic.selectedItems.size(), c.chosen);
    // The size check alone would let a broken pair through: four objects could be split 2, 1, 1
    // over the three groups. Counting by group rules that out.
    std::map<int, int> halves;
    for (auto& item : logic.selectedItems)
        ++halves[item->GetComponent<game::PickItem>()->group];
    for (auto& [group, n] : halves)
        EXPECT_EQ(n, 2) << "group " << group << " is drawn whole";
    EXPECT_EQ(logic.allActiveItems.size(), c.chosen) << "the objects not drawn leave allActiveItems";
    int shown = 0;
    for (auto* pick : Art()->GetComponentsInChildren<game::PickItem>(true))
        shown += pick->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(static_cast<size_t>(shown), c.chosen) << "and the scene";
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Draws, PairsDrawTest, ::testing::ValuesIn(kDraws),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace play_test

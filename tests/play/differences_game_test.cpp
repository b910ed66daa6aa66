// The spot-the-difference game: a find in either picture rings both twins and counts down;
// the count on the task panel; the random draw of differences; rules taking one away.
#include "stand_ins.h"
#include "variants_fixture.h"

#include "engine/widgets/button.h"

#include <set>

namespace play_test {
namespace {

// Deliberately not relied on for order: the name lists expected below are alphabetical, book
// before clock before vase.
const std::vector<std::string> kThree = {"clock", "vase", "book"};

class DifferencesTest : public VariantsFixture {};

// Counts the visible rings in one picture. Rings are told apart from the differences by their
// name, and inactive ones are left out.
int Rings(const char* side) {
    int n = 0;
    for (auto& child : engine::GameObject::Find(std::string("LevelCanvas/") + side + "Picture")->children())
        n += child->name().find("Ring") != std::string::npos && child->activeSelf() ? 1 : 0;
    return n;
}

// One pick has to change both pictures: the pair leaves both lists, both twins are ringed and
// blocked, and the count drops by one, not by two.
TEST_F(DifferencesTest, AFindInTheLeftPictureRingsBothTwins) {
    auto& logic = PlayDifferences(kThree, 3);
    EXPECT_EQ(game::GameLogicFind::Instance.Get(), nullptr) << "the find game's slot stays empty";
    ASSERT_EQ(logic.selectedItemsCount, 3) << h.Problems();
    EXPECT_EQ(Message(logic), "3 differences");
    Twin("Left", "vase")->GetComponent<game::PickItem>()->Pick();
    EXPECT_EQ(logic.selectedItemsCount, 2);
    EXPECT_EQ(Names(logic.selectedItemsLeft), (std::vector<std::string>{"book", "clock"}));
    EXPECT_EQ(Names(logic.selectedItemsRight), (std::vector<std::string>{"book", "clock"}));
    EXPECT_EQ(Rings("Left"), 1);
    EXPECT_EQ(Rings("Right"), 1) << "the right twin is ringed too";
    for (const char* side : {"Left", "Right"}) {
        EXPECT_FALSE(Twin(side, "vase")->GetComponent<engine::Button>()->interactable) << side;
        EXPECT_TRUE(Twin(side, "vase")->GetComponent<game::PickItem>()->isPick) << side;
        EXPECT_TRUE(Twin(side, "vase")->activeSelf()) << side << ": a difference stays where it is";
    }
    EXPECT_EQ(Message(logic), "2 differences");
    // The 100 points are given for the pair, so picking the other twin afterwards must add
    // nothing.
    EXPECT_EQ(App().ScoreValue(), 100);
    // Its twin on the right is found already.
    Twin("Right", "vase")->GetComponent<game::PickItem>()->Pick();
    EXPECT_EQ(logic.selectedItemsCount, 2);
    EXPECT_EQ(App().ScoreValue(), 100);
}

// Picks only in the right picture, so the count can reach 0 only if each find settles the left
// twin too.
TEST_F(DifferencesTest, TheLastDifferenceEndsTheLocation) {
    auto& logic = PlayDifferences(kThree, 3);
    for (const auto& name : kThree)
        Twin("Right", name)->GetComponent<game::PickItem>()->Pick();
    EXPECT_EQ(logic.selectedItemsCount, 0);
    EXPECT_TRUE(logic.isNullItems);
    EXPECT_TRUE(logic.NoItemsLeft());
    EXPECT_EQ(Message(logic), "Well done!");
}

// Covers the way in which a rule, not a tap, removes the last difference.
TEST_F(DifferencesTest, ADeactivateRuleOnTheLastDifferenceKeepsTheEndScreenAway) {
    StandInEndScreen endScreen;
    testing_support::ScopedService<game::EndScreenService> provided(&endScreen);
    auto& logic = PlayDifferences({"clock", "vase"}, 2);
    Twin("Right", "clock")->GetComponent<game::PickItem>()->Pick();
    // An ordinary find with one difference still to go leaves the end screen alone.
    EXPECT_EQ(endScreen.cancelled, 0);
    // Given the left twin only, the call must empty the right list as well.
    logic.DeactivateItem(Twin("Left", "vase"));
    EXPECT_EQ(logic.selectedItemsCount, 0);
    EXPECT_EQ(endScreen.cancelled, 1) << "the rule, not the end screen, ends the location";
    EXPECT_TRUE(logic.selectedItemsLeft.empty());
    EXPECT_TRUE(logic.selectedItemsRight.empty());
    EXPECT_EQ(Message(logic), "Well done!");
}

// With cancelstd the rule replaces the normal find, so the tap costs no difference. The rule names
// its actor just once, yet the twins in both pictures must fade.
TEST_F(DifferencesTest, HidingADifferenceByARuleHidesItsTwin) {
    Rules(R"(<rule scene="Kitchen" event="tapped" item="vase" cancelstd="yes">
  <action type="hide" actor="vase" duration="0.1"/>
</rule>)");
    auto& logic = PlayDifferences(kThree, 3);
    Twin("Right", "vase")->GetComponent<game::PickItem>()->Pick();
    // Well past the rule's 0.1 second fade, so the alpha has reached 0. The clock is checked next
    // to it to show that the fade stays with the vase.
    h.StepSeconds(0.5);
    EXPECT_EQ(logic.selectedItemsCount, 3) << "the rule took the tap over";
    for (const char* side : {"Left", "Right"}) {
        EXPECT_FLOAT_EQ(Twin(side, "vase")->GetComponent<engine::Image>()->color.a, 0)
            << side << h.Problems();
        EXPECT_FLOAT_EQ(Twin(side, "clock")->GetComponent<engine::Image>()->color.a, 1) << side;
    }
}

// A side limits the candidates to its own picture. Any lists the left picture's objects first and
// then the right's, and the comparison depends on that order.
TEST_F(DifferencesTest, ATapOnOnePictureLooksOnlyAtItsDifferences) {
    auto& logic = PlayDifferences({"clock", "vase"}, 2);
    struct {
        game::TapSide side;
        std::vector<std::string> parents;
    } cases[] = {
        {game::TapSide::Left, {"LeftPicture", "LeftPicture"}},
        {game::TapSide::Right, {"RightPicture", "RightPicture"}},
        {game::TapSide::Any, {"LeftPicture", "LeftPicture", "RightPicture", "RightPicture"}},
    };
    for (auto& c : cases) {
        std::vector<std::string> parents;
        for (auto* object : logic.TapCandidates(c.side))
            parents.push_back(object->parent()->name());
        EXPECT_EQ(parents, c.parents) << static_cast<int>(c.side);
    }
    EXPECT_TRUE(logic.IsActiveObject(Twin("Left", "clock")));
    // The picture's own art is no difference, so it must not pass for something to find.
    EXPECT_FALSE(logic.IsActiveObject(Art()));
}

struct CountCase {
    int count;
    const char* shown;
};
class DifferencesCountTest : public VariantsFixture, public ::testing::WithParamInterface<CountCase> {};

// Sets the count directly and calls ChangeText, so only the step from count to text is tested,
// without any picks. The same call also updates isNullItems, which is true at 0 alone.
TEST_P(DifferencesCountTest, TheTaskPanelNamesWhatIsLeft) {
    const CountCase& c = GetParam();
    auto& logic = PlayDifferences(kThree, 3);
    logic.selectedItemsCount = c.count;
    logic.ChangeText();
    // No language file in this content: a key reads as itself, "differences" too.
    EXPECT_EQ(Message(logic), c.shown);
    EXPECT_EQ(logic.isNullItems, c.count == 0);
}

// The last argument names each case after its count, such as Left7. The outer param is the test
// framework's description of the case, the inner one the CountCase.
INSTANTIATE_TEST_SUITE_P(Counts, DifferencesCountTest,
                         ::testing::Values(CountCase{7, "7 differences"}, CountCase{6, "6 differences"},
                                           CountCase{5, "5 differences"}, CountCase{1, "1 differences"},
                                           CountCase{0, "Well done!"}),
                         [](const auto& param) { return "Left" + std::to_string(param.param.count); });

// Repeats a draw of one from three until each difference has had ample chance to come up; a draw
// that could not reach the end of the list would never give the last one.
TEST_F(DifferencesTest, EveryDifferenceTheLastIncludedCanBeDrawn) {
    // Fixes the first play's choice to the clock, so the location starts from a known state before
    // the random draws.
    auto& logic = PlayDifferences(kThree, 3, "firstElements=\"@LevelCanvas/RightPicture/clock\"");
    ASSERT_EQ(Names(logic.selectedItemsRight), std::vector<std::string>{"clock"}) << "the first play's list";
    // Copies, because a draw takes its entry out of the level lists; without putting them back
    // each round the lists would run empty after three.
    const auto left = logic.levelLeft;
    const auto right = logic.levelRight;
    std::set<std::string> drawn;
    logic.itemsToFind = 1;
    for (int i = 0; i < 100; ++i) {
        logic.levelLeft = left;
        logic.levelRight = right;
        logic.selectedItemsLeft.clear();
        logic.selectedItemsRight.clear();
        // Only the right list is passed in, yet the left selection must be filled with the twin of
        // the same name.
        logic.AddRandomItemsToSelectedItems(logic.levelRight);
        ASSERT_EQ(logic.selectedItemsRight.size(), 1u);
        EXPECT_EQ(logic.selectedItemsLeft.front()->name(), logic.selectedItemsRight.front()->name())
            << "twins are drawn together";
        EXPECT_EQ(logic.levelRight.size(), 2u) << "the drawn entry leaves the list";
        drawn.insert(logic.selectedItemsRight.front()->name());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"book", "clock", "vase"}));
}

// Asks for 5 where only 2 can be had: the draw must stop when the list is used up and must pass
// over the dead entry.
TEST_F(DifferencesTest, ADrawLargerThanTheListTakesWhatThereIs) {
    auto& logic = PlayDifferences(kThree, 3);
    logic.selectedItemsLeft.clear();
    logic.selectedItemsRight.clear();
    logic.levelLeft.clear();
    logic.levelRight.clear();
    // Rebuilt by hand in the order of kThree, so that index 1 below is known to be the vase.
    for (const auto& name : kThree) {
        logic.levelLeft.push_back(Twin("Left", name));
        logic.levelRight.push_back(Twin("Right", name));
    }
    logic.itemsToFind = 5;
    logic.levelRight[1].Reset(); // an entry whose object is gone is never drawn
    logic.AddRandomItemsToSelectedItems(logic.levelRight);
    EXPECT_EQ(Names(logic.selectedItemsRight), (std::vector<std::string>{"book", "clock"}));
}

// A count of -1 means no limit, so all three differences are in play.
TEST_F(DifferencesTest, ANegativeCountTakesEveryDifference) {
    auto& logic = PlayDifferences(kThree, -1);
    EXPECT_EQ(logic.selectedItemsCount, 3) << h.Problems();
    EXPECT_EQ(Message(logic), "3 differences");
}

} // namespace
} // namespace play_test

// Finding objects: the score with its growing multiplier, the multiplier window, words with a
// count, the end of the location, and the rule events that take a find over.
#include "play/task_object_script.h"
#include "play/text_panel_worker.h"
#include "play_fixture.h"

#include "engine/graphics/text.h"
#include "engine/widgets/button.h"

namespace play_test {

namespace {
// All three objects are listed and three are asked for, so the choice is fixed. The item score is
// text because it is pasted into the XML attribute.
Location ThreeItems(const std::string& itemScore = "100") {
    Location loc;
    loc.items = {"a", "b", "c"};
    loc.logic = "firstElements=\"" + Refs("a b c") + "\"";
    loc.level = "itemScore=\"" + itemScore + "\" items_to_find=\"3\"";
    return loc;
}

// totals and multis hold the score and the multiplier text after each of the three finds;
// multiplierAfter is the value once all are done.
struct ScoreCase {
    const char* name;
    const char* itemScore;
    std::vector<int> totals;
    std::vector<std::string> multis;
    int multiplierAfter;
};
// Each find is paid with the multiplier reached before it, which then grows by one: 100 x 1 = 100,
// plus 100 x 2 = 300, plus 100 x 3 = 600, leaving x4. With an item score of 0 the multiplier stays
// at 1 and its text stays empty.
const ScoreCase kScores[] = {
    {"ItemScore100", "100", {100, 300, 600}, {"x2", "x3", "x4"}, 4},
    {"ItemScore0", "0", {0, 0, 0}, {"", "", ""}, 1},
};
class ScoreTest : public PlayFixture, public ::testing::WithParamInterface<ScoreCase> {};
} // namespace

TEST_P(ScoreTest, ThreeFindsInARow) {
    const ScoreCase& c = GetParam();
    auto& logic = Play(ThreeItems(c.itemScore));
    // The loop below picks three objects by name, so the test stops here if the scene did not put
    // them all in play.
    ASSERT_EQ(logic.activeItems.size(), 3u) << h.Problems();
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        Pick(names[i])->Pick();
        // Read before the step, so the score and the multiplier text must change inside Pick and
        // not in a later frame.
        EXPECT_EQ(App().ScoreValue(), c.totals[static_cast<size_t>(i)]);
        EXPECT_EQ(logic.multi->text, c.multis[static_cast<size_t>(i)]);
        EXPECT_TRUE(Pick(names[i])->isPick);
        h.Step();
    }
    EXPECT_EQ(App().ScoreMultiplierValue(), c.multiplierAfter);
    // The window runs just when there is a multiplier to lose; at 1 no clock is started.
    EXPECT_EQ(logic.isStartTimer, c.multiplierAfter != 1);
    EXPECT_EQ(logic.selectedItemsCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreTest, ::testing::ValuesIn(kScores),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayFixture, EachFindShortensTheMultiplierWindow) {
    auto& logic = Play(ThreeItems());
    // The divisor grows by 0.2 with each find in a row: 5 s, then about 4.17 s, then about 3.57 s.
    const float expected[] = {5.0f, 5.0f / 1.2f, 5.0f / 1.4f};
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        Pick(names[i])->Pick();
        EXPECT_NEAR(logic.timeScoreFull, expected[i], 1e-4) << names[i];
        // A find 4 seconds into the first window still catches it.
        h.StepSeconds(i == 0 ? 4.0 : 0.5);
        EXPECT_TRUE(logic.isStartTimer);
    }
    // One to start with and one more for each of three finds; a window that lapsed on the way
    // would have put it back to 1.
    EXPECT_EQ(App().ScoreMultiplierValue(), 4);
}

namespace {
// Both times are seconds since the find, one just before and one just after the window should end.
struct WindowCase {
    const char* name;
    bool panorama;
    double stillRunningAt;
    double overBy;
};
// The plain window lasts 5 s and the panorama one 10 s, so the checks sit 0.1 s and 0.2 s to
// either side of the end.
const WindowCase kWindows[] = {
    {"Plain", false, 4.9, 5.1},
    {"PanoramaTwiceAsLong", true, 9.8, 10.2},
};
class WindowTest : public PlayFixture, public ::testing::WithParamInterface<WindowCase> {};
} // namespace

TEST_P(WindowTest, AWindowRunningOutResetsTheMultiplier) {
    const WindowCase& c = GetParam();
    StandInView view;
    // Set before Play and before the find, because the find is what starts the window with its
    // length.
    view.panorama = c.panorama;
    testing_support::ScopedService<game::SceneViewService> provided(&view);
    auto& logic = Play(ThreeItems());
    Pick("a")->Pick();
    EXPECT_EQ(App().ScoreMultiplierValue(), 2);
    h.StepSeconds(c.stillRunningAt);
    EXPECT_TRUE(logic.isStartTimer);
    EXPECT_EQ(App().ScoreMultiplierValue(), 2);
    EXPECT_GT(logic.timerBar->fillAmount, 0.0f);
    // Both times count from the find, so only the difference is stepped: 5.1 - 4.9 = 0.2 s in the
    // plain case.
    h.StepSeconds(c.overBy - c.stillRunningAt);
    EXPECT_FALSE(logic.isStartTimer);
    EXPECT_EQ(App().ScoreMultiplierValue(), 1);
    EXPECT_EQ(logic.multi->text, "");
    // The value lies one step of 0.2 below 1.0, the divisor of the first window in a row.
    EXPECT_FLOAT_EQ(logic.countClick, 0.8f);
    // The score holder goes a second later; the next find scores 100 again.
    h.StepSeconds(1.1);
    // The holder is the parent of the score text, so hiding it takes the text along.
    EXPECT_FALSE(logic.score->gameObject()->parent()->activeSelf());
    Pick("b")->Pick();
    // 100 + 100 = 200; a multiplier that had survived at 2 would have made it 300.
    EXPECT_EQ(App().ScoreValue(), 200);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTest, ::testing::ValuesIn(kWindows),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayFixture, AWordWithACountIsStruckAtTheLastFind) {
    Location loc;
    // Each entry is an object name, then the word shown for it after the equals sign. Three coins
    // share one word, so four objects need just two words on the panel.
    loc.items = {"coin1=coin", "coin2=coin", "coin3=coin", "b"};
    loc.logic = "firstElements=\"" + Refs("coin1 coin2 coin3 b") + "\"";
    loc.level = R"(itemScore="100" items_to_find="4")";
    auto& logic = Play(loc);
    auto* panel = logic.Panel();
    ASSERT_NE(panel, nullptr);
    // The panel is searched by word, not by object name: "coin1" is the object, "coin" the word.
    auto* word = panel->GetElementWithName("coin", false);
    ASSERT_NE(word, nullptr) << h.Problems();
    EXPECT_EQ(word->Count, 3);
    Pick("coin1")->Pick();
    Pick("coin2")->Pick();
    // 3 - 2 = 1, so the word stays unstruck while one coin is still to be found.
    EXPECT_EQ(word->Count, 1);
    EXPECT_FALSE(word->IsPicked);
    Pick("coin3")->Pick();
    EXPECT_EQ(word->Count, 0);
    EXPECT_TRUE(word->IsPicked);
    h.StepSeconds(1.8); // the struck word stays 1.7 s so the player sees it
    // Asks the panel again by name and leaves the word pointer alone, since the word has left the
    // panel by now.
    EXPECT_EQ(panel->GetElementWithName("coin", false), nullptr);
    // The word for b remains.
    EXPECT_EQ(panel->WordsCount(), 1);
}

TEST_F(PlayFixture, TheLastFindEndsTheLocation) {
    auto& logic = Play(ThreeItems());
    for (const char* name : {"a", "b", "c"})
        Pick(name)->Pick();
    // The finds came with no frame between them; these two seconds let the location notice that
    // nothing is left and run its ending.
    h.StepSeconds(2);
    EXPECT_TRUE(logic.isNullItems);
    EXPECT_TRUE(logic.isEndGame);
    auto* message = logic.Panel()->MessageText();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, "Well done!");
    // The objects outlive the end of the location for a while, so their removal is checked 4.5 s
    // after the finds.
    h.StepSeconds(2.5);
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(Item(name), nullptr) << name << " flew out and was destroyed";
}

namespace {
struct RuleCase {
    const char* name;
    const char* rule;
    bool picked; // isPick after the tap
    bool scored; // the score grew
    bool stays;  // the object is still in the scene 4 s later
};
// The moment of the cancel decides what is lost. A tapped rule comes before the find, so nothing
// is picked or scored. The two found rules come after the scoring, so they stop just the removal
// of the object. The last row shows that a matching rule without cancelstd changes nothing.
const RuleCase kRuleCases[] = {
    {"NoRule", "", true, true, false},
    {"TappedCancelsTheFind", R"(<rule scene="Kitchen" event="tapped" item="a" cancelstd="yes"/>)", false,
     false, true},
    {"FoundWillOutKeepsTheObject", R"(<rule scene="Kitchen" event="foundWillOut" item="a" cancelstd="yes"/>)",
     true, true, true},
    {"FoundDidOutLeavesItInPlace", R"(<rule scene="Kitchen" event="foundDidOut" item="a" cancelstd="yes"/>)",
     true, true, true},
    {"RuleWithoutCancelKeepsTheStandardFind", R"(<rule scene="Kitchen" event="tapped" item="a"/>)", true,
     true, false},
};
class RuleEventTest : public PlayFixture, public ::testing::WithParamInterface<RuleCase> {};
} // namespace

TEST_P(RuleEventTest, CancelStandardTakesTheFindOver) {
    const RuleCase& c = GetParam();
    // Rules are given before Play; the first case passes an empty string and so plays with none.
    Rules(c.rule);
    auto& logic = Play(ThreeItems());
    // A copy taken before the tap, to compare with the position once the pulse is over.
    auto start = Item("a")->rectTransform()->anchoredPosition;
    Pick("a")->Pick();
    EXPECT_EQ(Pick("a")->isPick, c.picked);
    EXPECT_EQ(App().ScoreValue() > 0, c.scored);
    h.StepSeconds(4);
    // Four seconds are enough for a standard find to fly out and be destroyed, after which the
    // lookup by name gives null.
    EXPECT_EQ(Item("a") != nullptr, c.stays) << h.Problems();
    // A cancelled tap leaves the location as it was: a is still in play and all three are still to
    // be found.
    if (!c.picked) {
        EXPECT_EQ(logic.activeItems.size(), 3u);
        EXPECT_EQ(logic.selectedItemsCount, 3);
    }
    // The object was found but kept: its scale is back to 1 after the animation, and the count has
    // gone from 3 to 2.
    if (c.stays && c.picked) {
        auto* rect = Item("a")->rectTransform();
        EXPECT_FLOAT_EQ(rect->localScale.x, 1.0f);
        EXPECT_EQ(logic.selectedItemsCount, 2);
        // Found once is found: a second tap does nothing either way.
        Pick("a")->Pick();
        // The multiplier window of 5 s is still open after 4 s, so a second find would have paid
        // 200 more and made 300.
        EXPECT_EQ(App().ScoreValue(), 100);
        if (std::string(c.name) == "FoundDidOutLeavesItInPlace") {
            EXPECT_FALSE(Item("a")->GetComponent<engine::Button>()->interactable);
            // Back where it was after the pulse (the pulse moves at most 100 units a second).
            EXPECT_NEAR(rect->anchoredPosition.x, start.x, 2.0f);
            EXPECT_NEAR(rect->anchoredPosition.y, start.y, 2.0f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RuleEvents, RuleEventTest, ::testing::ValuesIn(kRuleCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayFixture, ALastFindRuleKeepsTheEndScreenAway) {
    // The rule names no item, as it answers the last find, whichever object that is.
    Rules(R"(<rule scene="Kitchen" event="didFindLastItem" cancelstd="yes"/>)");
    StandInEndScreen endScreen;
    testing_support::ScopedService<game::EndScreenService> provided(&endScreen);
    const int& cancelled = endScreen.cancelled;
    auto& logic = Play(ThreeItems());
    for (const char* name : {"a", "b", "c"})
        Pick(name)->Pick();
    h.StepSeconds(2);
    // The rule cancels the ending, not the finding: the location still knows that it is empty.
    EXPECT_TRUE(logic.isNullItems);
    // The end screen service is told of the cancel exactly once, although three finds were made.
    EXPECT_EQ(cancelled, 1);
    EXPECT_NE(logic.Panel()->MessageText()->text, "Well done!");
}

// The pop-up touches the object's corner nearest the middle, so it grows inward and stays in view.
// It is 0.12 wide and 0.08 high in anchor units, and 0.04 wide in a panorama. An object ending at
// 0.2 gets 0.2 to 0.32 across; one starting at 0.7 gets 0.58 to 0.7.
TEST_F(PlayFixture, PopUpGoesToTheFreeQuadrant) {
    struct Case {
        engine::Vector2 min, max;
        bool panorama;
        engine::Vector2 popMin, popMax;
    };
    const Case cases[] = {
        {{0.1f, 0.1f}, {0.2f, 0.2f}, false, {0.2f, 0.2f}, {0.32f, 0.28f}}, // lower left
        {{0.7f, 0.1f}, {0.8f, 0.2f}, false, {0.58f, 0.2f}, {0.7f, 0.28f}}, // lower right
        {{0.1f, 0.7f}, {0.2f, 0.8f}, false, {0.2f, 0.62f}, {0.32f, 0.7f}}, // upper left
        {{0.7f, 0.7f}, {0.8f, 0.8f}, false, {0.58f, 0.62f}, {0.7f, 0.7f}}, // upper right
        {{0.1f, 0.1f}, {0.2f, 0.2f}, true, {0.2f, 0.2f}, {0.24f, 0.28f}},  // panorama: narrower
    };
    for (const auto& c : cases) {
        engine::Vector2 popMin, popMax;
        // The last two arguments are outputs. The function is static, so no object has to be in
        // play.
        game::PickItem::PopUpAnchors(c.min, c.max, c.panorama, popMin, popMax);
        EXPECT_NEAR(popMin.x, c.popMin.x, 1e-5);
        EXPECT_NEAR(popMin.y, c.popMin.y, 1e-5);
        EXPECT_NEAR(popMax.x, c.popMax.x, 1e-5);
        EXPECT_NEAR(popMax.y, c.popMax.y, 1e-5);
    }
}

TEST_F(PlayFixture, AFindShowsTheScorePopUp) {
    Play(ThreeItems());
    Pick("a")->Pick();
    // Looked up with no step after the find, so the pop-up must be created inside Pick, as a child
    // of the background art.
    auto* popUp = Art()->FindChild("PopUpScoreText");
    ASSERT_NE(popUp, nullptr) << h.Problems();
    EXPECT_EQ(popUp->GetComponent<engine::Text>()->text, "+100");
}

} // namespace play_test

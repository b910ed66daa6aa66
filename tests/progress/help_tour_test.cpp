// The end screen's help tour: bubble after bubble at the score, the buttons and (on the first
// tour) the first two rewards, moved on by "Fire1", closed after the last one.
#include "progress/info_panel_manager.h"
#include "progress/progress_fixture.h"

#include "engine/events/input_state.h"

namespace {

using progress_test::BubbleCalls;
using progress_test::ProgressFixture;

class HelpTourTest : public ProgressFixture {
public:
    // The input state is shared by the whole process, so a press left by a test that stopped
    // midway is dropped before the next test.
    ~HelpTourTest() override { engine::InputState::Current().BeginFrame(); }

    // One press of Fire1, then the time for the next bubble to open.
    void Press(double thenSeconds = 0.25) {
        // The press lasts for one step: BeginFrame drops it before the wait, or the frames of
        // StepSeconds could count as further presses.
        engine::InputState::Current().buttonsDown.insert("Fire1");
        h.Step();
        engine::InputState::Current().BeginFrame();
        h.StepSeconds(thenSeconds);
    }
    std::vector<std::string> Bubbles() const {
        std::vector<std::string> names;
        // Each call becomes bubble@target:text, so one comparison with kFirstTour checks names,
        // targets, texts and order together.
        for (const auto& call : BubbleCalls())
            names.push_back(call.bubble + "@" + call.target + ":" + call.text);
        return names;
    }
    game::InfoPanelManager& Tour() const {
        return *Child("EndScreen/InfoPanel")->GetComponent<game::InfoPanelManager>();
    }
    // How many tour bubbles exist now (all are children of the end screen, beside their targets).
    int BubblesAlive() const {
        int alive = 0;
        // The reward bubbles hang deeper than the others, in the row of rewards. A name counts
        // once, whichever of the two paths finds it.
        for (const auto& b : game::InfoPanelManager::Bubbles())
            if (Child("EndScreen/" + std::string(b.name)) ||
                Child("EndScreen/StandInLinePanel/ViewportPanel/ContentPanel/Row/" + std::string(b.name)))
                ++alive;
        return alive;
    }
};

// The order matters: a later tour is expected to show the first four entries, so the two reward
// bubbles must stay last.
const std::vector<std::string> kFirstTour = {
    "ScoreInfo@ScoreText:winscreen_help_score",
    "ReplayInfo@Replay:winscreen_help_replay",
    "NextInfo@Next:winscreen_help_nextlevel",
    "InfoInfo@HelpButton:winscreen_help_helpagain",
    "FirstAchievementInfo@FirstReward:winscreen_help_gotreward",
    "SecondAchievementInfo@SecondReward:winscreen_help_unlockreward",
};

TEST_F(HelpTourTest, TheFirstEndScreenWalksThroughAllSixBubbles) {
    Start();
    End().DialogTrue();
    auto* panel = Child("EndScreen/InfoPanel");
    EXPECT_TRUE(panel->activeSelf()) << "the first end screen opens the tour by itself";
    EXPECT_FALSE(Screen().mCanClick);
    EXPECT_TRUE(BubbleCalls().empty()) << "the first bubble waits 0.2 s";
    h.StepSeconds(0.25);
    // Before press i exactly i bubbles have been opened. The five presses bring the calls from one
    // to six and leave the last bubble open for the checks below.
    for (size_t i = 1; i < kFirstTour.size(); ++i) {
        ASSERT_EQ(BubbleCalls().size(), i);
        EXPECT_EQ(BubblesAlive(), 1) << "one bubble at a time";
        Press();
    }
    EXPECT_EQ(Bubbles(), kFirstTour);
    for (const auto& call : BubbleCalls()) {
        EXPECT_EQ(call.hideTimeInSecond, 0) << call.bubble << " stays until the tour moves on";
        EXPECT_EQ(call.position, game::BubbleArrowPosition::automatic) << call.bubble;
        EXPECT_EQ(call.scale, -1) << call.bubble;
        EXPECT_TRUE(call.setParentToCanvas) << call.bubble;
    }
    // The tour counts as seen when it closes, not when it opens: the key is still missing while
    // the sixth bubble shows.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("endscreenInfoPanelShown"));
    Press(0.4);
    EXPECT_EQ(Pref("endscreenInfoPanelShown"), 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(BubblesAlive(), 0);
    EXPECT_TRUE(Screen().mCanClick) << "CanClick gives the help button back";
    EXPECT_EQ(Tour().bubbleIndex, 0);
}

TEST_F(HelpTourTest, ALaterTourStopsBeforeTheRewards) {
    Write({});
    // Set before the end screen opens, as that is when the tour either starts by itself or stays
    // shut.
    engine::PlayerPrefs::SetInt("endscreenInfoPanelShown", 1);
    Start();
    End().DialogTrue();
    auto* panel = Child("EndScreen/InfoPanel");
    EXPECT_FALSE(panel->activeSelf()) << "a tour seen before does not open by itself";
    Screen().HelpButton();
    EXPECT_TRUE(panel->activeSelf());
    h.StepSeconds(0.25);
    // Three presses bring bubbles two to four and the fourth closes the tour, so four calls are
    // recorded.
    for (int i = 0; i < 4; ++i)
        Press(0.4);
    EXPECT_EQ(Bubbles(), std::vector<std::string>(kFirstTour.begin(), kFirstTour.begin() + 4));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Screen().mCanClick);
    EXPECT_TRUE(h.log().Contains("VORTANE GameButtonsPanel : HelpButton"));
}

TEST_F(HelpTourTest, PressesWhileABubbleOpensAndTheHelpButtonDuringTheTourAreIgnored) {
    Start();
    End().DialogTrue();
    // The press and its 0.05 s end well inside the first bubble's 0.2 s wait, so there is no
    // bubble yet to move on from.
    Press(0.05); // the first bubble is still on its way
    h.StepSeconds(0.25);
    EXPECT_EQ(BubbleCalls().size(), 1u);
    Screen().HelpButton();
    h.StepSeconds(0.25);
    EXPECT_EQ(BubbleCalls().size(), 1u) << "no second tour over the first";
    EXPECT_EQ(Tour().bubbleIndex, 0);
}

} // namespace

// The time-over panel of a timed location: No leaves the countdown stopped and closes the
// panel 1.5 s later; OK asks for a rewarded video, and only a watched one ("1") restarts the
// countdown; however often the panel shows, one press runs its handler once.
#include "play/scene_timer_end_panel.h"
#include "play_fixture.h"

#include "harness/quiet_channel_sdk.h"

#include "engine/platform/channel_sdk.h"
#include "engine/widgets/button.h"

namespace play_test {

namespace {

// Stands in for the channel: it counts the calls and never answers a video request by itself. The
// test decides when the result arrives, and with which code, through Answer.
class VideoSdk : public testing_support::QuietChannelSdk {
public:
    int videos = 0;
    int bannersHidden = 0;
    void ShowRewardedVideo() override { ++videos; }
    void HideBanner() override { ++bannersHidden; }
    void Answer(const std::string& code) {
        if (onRewardedVideoResult) onRewardedVideoResult(code);
    }
};

const char* kPanel = R"(<object name="TimerEndPanel"><TimerEndPanel/>
      <object name="Panel">
        <object name="Btn_No"><Image/><Button/></object>
        <object name="Btn_OK"><Image/><Button/></object>
      </object>
    </object>)";

class TimerEndPanelTest : public PlayFixture {
public:
    VideoSdk sdk;
    game::GameLogicFind* logic = nullptr;

    // The SDK and the "timer" preference are set before Play builds the location. The timeout is 2
    // s, so stepping 2.1 s runs it out, and each test starts with the panel showing.
    void SetUp() override {
        engine::ChannelSdk::SetCurrent(&sdk);
        engine::PlayerPrefs::SetInt("timer", 1);
        Location loc;
        loc.items = {"a", "b"};
        loc.logic = "firstElements=\"" + Refs("a b") + "\"";
        loc.level = R"(itemScore="100" items_to_find="2")";
        loc.timeout = 2;
        loc.timerEndPanel = kPanel;
        logic = &Play(loc);
        h.StepSeconds(2.1);
        ASSERT_TRUE(Panel()->activeSelf()) << "the countdown ran out";
    }
    // sdk is destroyed before the base fixture's engine harness, so the global pointer must be
    // cleared here or it would outlive its object.
    void TearDown() override { engine::ChannelSdk::SetCurrent(nullptr); }

    // Looks the panel up again on each call, and has to find it while inactive too, since the
    // tests read activeSelf as false through it.
    static engine::GameObject* Panel() {
        return engine::GameObject::Find("GUIPanelCanvas")->FindChild("TimerEndPanel");
    }
    // Invokes the click handlers directly, with no pointer input. The name must be one of the
    // buttons in kPanel, as the lookup is not checked for null.
    static void Press(const char* button) {
        Panel()->FindChild(std::string("Panel/") + button)->GetComponent<engine::Button>()->onClick.Invoke();
    }
};

} // namespace

TEST_F(TimerEndPanelTest, NoLeavesTheCountdownStoppedAndThePanelGoesLater) {
    Press("Btn_No");
    EXPECT_EQ(sdk.videos, 0);
    EXPECT_EQ(sdk.bannersHidden, 1);
    // 1.4 s and then 0.2 s more bracket the 1.5 s delay: the panel is still active at 1.4 s and
    // gone at 1.6 s.
    h.StepSeconds(1.4);
    EXPECT_TRUE(Panel()->activeSelf()) << "still fading out";
    h.StepSeconds(0.2);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_TRUE(logic->stopTimer);
    // Another full timeout's length, to show that closing the panel does not restart the countdown
    // late.
    h.StepSeconds(2);
    EXPECT_TRUE(logic->stopTimer);
    EXPECT_FALSE(h.log().Contains("重置时间"));
}

struct VideoCase {
    const char* name;
    const char* code;
    bool restarts;
};
const VideoCase kVideos[] = {
    {"AWatchedVideoRestartsTheCountdown", "1", true},
    {"ASkippedVideoChangesNothing", "0", false},
    {"AFailedVideoChangesNothing", "-1", false},
};
class VideoTest : public TimerEndPanelTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoTest, OkAsksForAVideoAndOnlyAWatchedOnePays) {
    const VideoCase& c = GetParam();
    Press("Btn_OK");
    EXPECT_EQ(sdk.videos, 1);
    sdk.Answer(c.code);
    // Longer than the 1.5 s closing delay, so a panel still active afterwards was never told to
    // close.
    h.StepSeconds(1.6);
    EXPECT_EQ(Panel()->activeSelf(), !c.restarts);
    EXPECT_EQ(logic->stopTimer, !c.restarts);
    EXPECT_EQ(h.log().Contains("重置时间"), c.restarts);
    EXPECT_EQ(sdk.bannersHidden, c.restarts ? 1 : 0);
    if (c.restarts) {
        // The countdown starts over at the answer, not when the panel closes: 2 s less the 1.6 s
        // stepped leaves about 0.4 s.
        EXPECT_NEAR(logic->sec, 2 - 1.6f, 0.05f) << "counting down from its start again";
    }
}
INSTANTIATE_TEST_SUITE_P(Videos, VideoTest, ::testing::ValuesIn(kVideos),
                         [](const auto& param) { return std::string(param.param.name); });

// With the showing in SetUp the panel has appeared three times. If each showing added its own
// click handler, one press would ask for three videos.
TEST_F(TimerEndPanelTest, APressRunsOnceHoweverOftenThePanelShowed) {
    Panel()->SetActive(false);
    Panel()->SetActive(true);
    Panel()->SetActive(false);
    Panel()->SetActive(true);
    Press("Btn_OK");
    EXPECT_EQ(sdk.videos, 1);
}

} // namespace play_test

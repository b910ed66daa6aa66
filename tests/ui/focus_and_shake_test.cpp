// The small companions of dialogs: a button that takes the gamepad focus a second after it
// shows, even in a paused game, and the shaking reward button paid by a rewarded video.
#include "ui/focus_on_show.h"
#include "ui/shake_ui.h"

#include "app/debuger.h"
#include "app/prefs_tools.h"
#include "harness/engine_harness.h"
#include "harness/quiet_channel_sdk.h"

#include "engine/base/time.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/events/event_system.h"
#include "engine/platform/channel_sdk.h"
#include "engine/widgets/button.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// The publisher's SDK as a test drives it: a video is shown when asked, and the test answers.
class FakeSdk : public testing_support::QuietChannelSdk {
public:
    // Counts requests to show a video, not videos watched.
    int videos = 0;
    // One switch for both kinds of advertisement.
    bool ready = true;
    bool IsInterstitialReady() override { return ready; }
    bool IsVideoReady() override { return ready; }
    void ShowRewardedVideo() override { ++videos; }
    // Plays the SDK's reply: hands the code to whoever set the callback, and does nothing when
    // none is set. ShowRewardedVideo() never replies by itself, so a test can look at the state in
    // between.
    void Answer(const std::string& code) {
        if (onRewardedVideoResult) onRewardedVideoResult(code);
    }
};

class CompanionsTest : public ::testing::Test {
public:
    testing_support::EngineHarness h;
    // Declared after the harness and so destroyed before it; TearDown() has by then taken the
    // pointer out of ChannelSdk.
    FakeSdk sdk;

    void SetUp() override {
        // Set before the scene loads, so components find the fake from their first moment.
        engine::ChannelSdk::SetCurrent(&sdk);
        game::Debuger::EnableLog() = true;
        h.WriteBuildList({"Main"});
        // "Ok" starts inactive so that the test decides when it is shown. "Reward" rests at (10,
        // 20), the place the shaking is measured from.
        h.WriteContent("Scenes/Main.xml", R"(<scene name="Main">
  <object name="EventSystem"><EventSystem/></object>
  <object name="Canvas"><Canvas/>
    <object name="Ok" active="false"><Image/><Button/><FocusOnShow/></object>
    <object name="Reward"><RectTransform anchoredPosition="10 20"/><Image/><Button/><ShakeUI/></object>
  </object>
  <object name="DoubleReward"><object name="Text"/></object>
</scene>)");
        ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
        h.Step();
    }
    void TearDown() override {
        engine::ChannelSdk::SetCurrent(nullptr);
        // The time scale is global; left at 0 by the pause test, it would stop the tests that
        // follow.
        engine::Time::SetTimeScale(1);
    }
    GameObject* Selected() { return engine::EventSystem::current()->currentSelectedGameObject(); }
};

TEST_F(CompanionsTest, AShownButtonTakesTheFocusASecondLaterEvenWhenPaused) {
    engine::Time::SetTimeScale(0);
    auto* ok = GameObject::Find("Canvas")->FindChild("Ok");
    ok->SetActive(true);
    // Scaled time stands still here, so the delay has to run on unscaled time: nothing at 0.9
    // seconds, focus by 1.1.
    h.StepSeconds(0.9);
    EXPECT_NE(Selected(), ok);
    h.StepSeconds(0.2);
    EXPECT_EQ(Selected(), ok);
    // Shown again: again a second later.
    engine::EventSystem::current()->SetSelectedGameObject(nullptr);
    // Off and on within one frame must still start the wait afresh: no focus after 0.5 seconds,
    // focus by 1.1.
    ok->SetActive(false);
    ok->SetActive(true);
    h.StepSeconds(0.5);
    EXPECT_EQ(Selected(), nullptr);
    h.StepSeconds(0.6);
    EXPECT_EQ(Selected(), ok);
}

TEST_F(CompanionsTest, TheRewardButtonShakesWithoutEnd) {
    auto* rt = GameObject::Find("Reward")->rectTransform();
    bool moved = false;
    for (int frame = 0; frame < 600 && !moved; ++frame) {
        h.Step();
        // Movement counts only after frame 400, so a shake that died out early fails. The exact
        // comparison works because a button at rest stays at precisely (10, 20), and one displaced
        // frame is enough to end the loop.
        moved = frame > 400 && (rt->anchoredPosition.x != 10 || rt->anchoredPosition.y != 20);
    }
    EXPECT_TRUE(moved) << "still shaking after seven seconds";
    EXPECT_NEAR(rt->anchoredPosition.x, 10, 1.01f) << "about one unit around its place";
}

TEST_F(CompanionsTest, AWatchedVideoGivesTwoHintsAndTheButtonGoes) {
    // Read first because the test checks the gain, not a fixed total.
    const int hints = game::PrefsTools::GetHint();
    // Goes through the click event, so the button's link to the reward code is tested as well.
    GameObject::Find("Reward")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(sdk.videos, 1);
    sdk.Answer("0");
    EXPECT_EQ(game::PrefsTools::GetHint(), hints) << "a video not watched gives nothing";
    EXPECT_NE(GameObject::Find("Reward"), nullptr);
    // Comes without a second click, so the callback must still be in place after the refused
    // answer.
    sdk.Answer("1");
    EXPECT_EQ(game::PrefsTools::GetHint(), hints + 2);
    // No frame is stepped in between: the button must be out of reach of Find() as soon as the
    // answer is handled.
    EXPECT_EQ(GameObject::Find("Reward"), nullptr);
    EXPECT_EQ(GameObject::Find("DoubleReward/Text"), nullptr) << "the tip goes with it";
    EXPECT_TRUE(h.log().Contains("结算界面领取奖励！"));
}

TEST_F(CompanionsTest, NoVideoReadyShowsNothing) {
    sdk.ready = false;
    GameObject::Find("Reward")->GetComponent<game::ShakeUI>()->OnRewardButton();
    EXPECT_EQ(sdk.videos, 0);
}

} // namespace

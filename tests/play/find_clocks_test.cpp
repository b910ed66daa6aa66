// The clocks of a location: rapid random taps black the screen out, the miss window forgets
// slow misses, and timed mode counts the location's time down.
#include "play/back_catcher.h"
#include "play_fixture.h"

#include "app/event_manager.h"
#include "app/prefs_tools.h"
#include "progress/stand_item_controller.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"

namespace play_test {

namespace {
// No timeout is set here; tests of the countdown add their own before playing.
Location TwoItems() {
    Location loc;
    loc.items = {"a", "b"};
    loc.logic = "firstElements=\"" + Refs("a b") + "\"";
    loc.level = R"(itemScore="100" items_to_find="2")";
    return loc;
}

// A tap on the background: the catcher's button on BackgroundArt is clicked.
void TapBackground() {
    // A failed ASSERT leaves just this helper, not the calling test, which then goes on without
    // the tap and fails at its own checks.
    auto* button = PlayFixture::Art()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(PlayFixture::Art()->GetComponent<game::BackCatcher>(), nullptr);
    button->onClick.Invoke();
}

// The gaps also set the number of taps, one for each entry. The last gap follows the last tap and
// gives the game time to react before the checks.
struct MissCase {
    const char* name;
    std::vector<double> gaps; // seconds stepped after each background tap
    int countPressAfter;
    bool black;
};
// The window runs from the first miss and is not extended by later ones. Taps at 0, 7 and 14 s
// count as three, but with taps at 0, 8 and 16 s the third starts again at 1, although each gap is
// just 8 s. The limit therefore lies between 14 and 16 s. In the black cases the count stays at 3
// while the screen is dark.
const MissCase kMisses[] = {
    {"ThreeQuickMissesBlackTheScreen", {1, 1, 0.1}, 3, true},
    {"TwoMissesThenSixteenSecondsForget", {1, 16}, 0, false},
    {"AThirdMissLateInTheWindowStillCounts", {7, 7, 0.1}, 3, true},
    {"AMissAfterTheWindowStartsOver", {8, 8, 0.1}, 1, false},
};
// WithParamInterface adds GetParam to a fixture that is already a test class. The separate name is
// needed because googletest does not let TEST_F and TEST_P share one suite.
class MissTest : public PlayFixture, public ::testing::WithParamInterface<MissCase> {};
} // namespace

TEST_P(MissTest, MissesCountTowardThePenalty) {
    const MissCase& c = GetParam();
    auto& logic = Play(TwoItems());
    for (double gap : c.gaps) {
        TapBackground();
        h.StepSeconds(gap);
    }
    EXPECT_EQ(logic.countPress, c.countPressAfter);
    EXPECT_EQ(logic.black->activeSelf(), c.black);
    // Three misses make one penalty, so the number of black screens can be just 0 or 1 here.
    EXPECT_EQ(logic.countBlackScreen, c.black ? 1 : 0);
}

// The case name becomes part of the test name, so it must be unique and hold just letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Misses, MissTest, ::testing::ValuesIn(kMisses),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayFixture, BlackScreenLastsThreeSecondsAndTheSecondAsksForAnAdvert) {
    // Declared before the ScopedService that takes its address, so it is destroyed after it. The
    // service is in place before Play starts the location.
    StandInAdverts adverts;
    testing_support::ScopedService<game::AdvertsService> provided(&adverts);
    // A reference, so each later read sees the current number of adverts asked for.
    const int& interstitials = adverts.interstitials;
    auto& logic = Play(TwoItems());
    // This find scores 100 and raises the multiplier, which gives the first penalty something to
    // take away.
    Pick("a")->Pick();
    // No advert has been asked for after the first penalty and one after the second, which is
    // round - 1. The second round needs three new taps because countPress is back at 0 when the
    // screen clears.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 3; ++i)
            TapBackground();
        h.Step();
        EXPECT_TRUE(logic.black->activeSelf());
        EXPECT_EQ(interstitials, round - 1);
        EXPECT_EQ(App().ScoreMultiplierValue(), 1) << "the penalty ends the multiplier";
        // The penalty costs the multiplier but no points.
        EXPECT_EQ(logic.score->text, "100");
        // The two steps of 2.9 s and 0.2 s bracket the three seconds: still black before, clear
        // after.
        h.StepSeconds(2.9);
        EXPECT_TRUE(logic.black->activeSelf());
        h.StepSeconds(0.2);
        EXPECT_FALSE(logic.black->activeSelf());
        EXPECT_EQ(logic.countPress, 0);
    }
    EXPECT_EQ(logic.countBlackScreen, 2);
    EXPECT_TRUE(h.log().Contains("游戏惩罚的次数：2"));
    EXPECT_TRUE(h.log().Contains("===弹出插屏==="));
}

// Two ways to keep the count at 0: the find clears the two misses already made, and with
// ignoreClickCounting set three more taps add nothing.
TEST_F(PlayFixture, MissesAreNotCountedWhileClicksAreIgnoredOrAfterAFind) {
    auto& logic = Play(TwoItems());
    TapBackground();
    TapBackground();
    Pick("a")->Pick();
    EXPECT_EQ(logic.countPress, 0) << "a find forgives the misses";
    logic.ignoreClickCounting = true;
    for (int i = 0; i < 3; ++i)
        TapBackground();
    h.Step();
    EXPECT_EQ(logic.countPress, 0);
    EXPECT_FALSE(logic.black->activeSelf());
}

TEST_F(PlayFixture, TheEndDialogSkipsThePenalty) {
    StandInEndScreen endScreen;
    // Set before Play, so the dialog counts as open for the whole test.
    endScreen.open = true;
    testing_support::ScopedService<game::EndScreenService> provided(&endScreen);
    auto& logic = Play(TwoItems());
    for (int i = 0; i < 3; ++i)
        TapBackground();
    h.Step();
    EXPECT_FALSE(logic.black->activeSelf());
    // The three misses are dropped, not kept until the dialog closes, so closing it cannot bring a
    // late penalty.
    EXPECT_EQ(logic.countPress, 0);
    EXPECT_TRUE(h.log().Contains("Skip bonus - score dialog is opened"));
}

TEST_F(PlayFixture, TimedModeCountsTheLocationsTimeDown) {
    // The stored 1 acts as a switch, not as a length: the clock below starts from the location's
    // 90 s.
    engine::PlayerPrefs::SetInt("timer", 1);
    Location loc = TwoItems();
    loc.timeout = 90;
    auto& logic = Play(loc, false);
    // The text is checked straight after this call, before a frame has passed, so it shows the
    // full limit: 90 s is 1 min 30 s.
    logic.InitGameLogic();
    EXPECT_TRUE(logic.isTimer);
    // The default of -1 tells a stored 0 from a missing key. The request is consumed at the start,
    // so the next location is not timed by accident.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("timer", -1), 0);
    EXPECT_EQ(logic.score->text, "01:30");
    EXPECT_FALSE(logic.multi->gameObject()->activeSelf());
    h.StepSeconds(1);
    EXPECT_EQ(logic.score->text, "01:29");
    // A find in timed mode keeps the clock in the score text.
    Pick("a")->Pick();
    // Without the countdown this same text would show the score, as in the black screen test.
    EXPECT_EQ(logic.score->text, "01:29");
}

// The stand's in-time reward starts its location with the countdown: the limit it stores is
// taken by the next find game, which counts the location's time down from the start.
TEST_F(PlayFixture, TheStandsTimedStartOpensTheFindGameWithItsCountdown) {
    Location loc = TwoItems();
    loc.timeout = 90;
    // The location is written but not played here, because the reward on the stand has to be what
    // opens it.
    Write(loc);
    // The main menu's stand: the Kitchen's row with its in-time reward (its limit from the stand file).
    h.WriteContent("Scenes/MainMenu.xml", R"(<scene name="MainMenu"><object name="Stand">
  <object name="KitchenRow"><StandRowManager levelName="Kitchen" levelIndex="2" levelImage="@Stand/KitchenRow/Picture:Button"/>
    <object name="Picture"><Button/></object>
    <object name="KitchenClockReward"><StandItemController currentType="3"/></object>
  </object></object></scene>)");
    ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
    h.Step();
    ASSERT_TRUE(h.LoadScene("MainMenu")) << h.Problems();
    h.Step(2);
    auto* reward = engine::GameObject::Find("Stand/KitchenRow/KitchenClockReward");
    ASSERT_NE(reward, nullptr) << h.Problems();
    reward->GetComponent<game::StandItemController>()->LoadLevelWithTimer();
    // The limit is stored before the scene changes, since that is how it passes from the menu to
    // the find game.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("timer"), 90);

    h.StepSeconds(0.25); // the load waits 0.1 s for its activity indicator
    ASSERT_EQ(engine::SceneManager::Get().GetActiveScene().name(), "Kitchen");
    GiveSprites();
    // Looked up after the load, when the active scene is already the Kitchen with its own find
    // logic.
    auto* logic = game::GameLogicFind::Instance.Get();
    ASSERT_NE(logic, nullptr) << h.Problems();
    logic->InitGameLogic();
    EXPECT_TRUE(logic->isTimer);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("timer", -1), 0) << "used up by this start";
    EXPECT_EQ(logic->score->text, "01:30");
    h.StepSeconds(1);
    EXPECT_EQ(logic->score->text, "01:29");
}

TEST_F(PlayFixture, TimeOverOpensThePanelAndResetTimerRestartsIt) {
    engine::PlayerPrefs::SetInt("timer", 1);
    Location loc = TwoItems();
    loc.timeout = 2;
    auto& logic = Play(loc);
    auto* panel = engine::GameObject::Find("GUIPanelCanvas")->FindChild("TimerEndPanel");
    EXPECT_FALSE(panel->activeSelf());
    h.StepSeconds(2.1);
    EXPECT_TRUE(logic.stopTimer);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(h.log().Contains("时间结束,打开弹窗！"));
    // The checks follow with no step between, so the handler must refill the clock inside the
    // dispatch: 2 s become min 0 and sec 2.
    game::EventManager::Instance().DispatchClientEvent(game::ClientEventType::ResetTimer);
    EXPECT_FALSE(logic.stopTimer);
    EXPECT_EQ(logic.min, 0);
    EXPECT_FLOAT_EQ(logic.sec, 2);
    h.StepSeconds(1);
    // One second after the reset, 2 - 1 = 1 s is left, which shows that the clock runs again and
    // was not just refilled.
    EXPECT_EQ(logic.score->text, "00:01");
}

TEST_F(PlayFixture, FindingEverythingInTimeIsStored) {
    engine::PlayerPrefs::SetInt("timer", 1);
    Location loc = TwoItems();
    loc.timeout = 60;
    auto& logic = Play(loc);
    Pick("a")->Pick();
    Pick("b")->Pick();
    h.StepSeconds(2);
    EXPECT_TRUE(logic.isNullItems);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FindInTime2", 0), 1);
    // About 58 s are left, so here the clock was stopped by the last find and not by running out.
    // stopTimer alone does not say which of the two happened.
    EXPECT_TRUE(logic.stopTimer);
}

// With neither a request nor a timeout, stopTimer is set within the first frame, yet the time-over
// panel must stay shut and finishing must not count as in time.
TEST_F(PlayFixture, WithoutATimeOutTheCountdownStopsAtOnce) {
    auto& logic = Play(TwoItems());
    h.Step();
    EXPECT_TRUE(logic.stopTimer);
    EXPECT_FALSE(engine::GameObject::Find("GUIPanelCanvas")->FindChild("TimerEndPanel")->activeSelf());
    Pick("a")->Pick();
    Pick("b")->Pick();
    h.StepSeconds(2);
    // Asks for the key itself, since a read with a default of 0 could not tell a missing key from
    // a stored 0.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("FindInTime2"));
}

// A plain TEST, because FormatClock is static and needs no scene.
TEST(FindClock, ShowsMinutesAndSecondsWithTwoDigits) {
    struct Case {
        int min;
        float sec;
        const char* text;
    };
    // Seconds are rounded to the nearest whole: 29.02 gives 29, where rounding up would give 30,
    // and 5.6 gives 06, where rounding down would give 05.
    for (const Case& c :
         {Case{1, 30, "01:30"}, Case{1, 29.02f, "01:29"}, Case{0, 5.6f, "00:06"}, Case{12, 0, "12:00"}})
        EXPECT_EQ(game::GameLogicFind::FormatClock(c.min, c.sec), c.text);
}

} // namespace play_test

// The splash: the cross-promotion's turn, taps taken only after two seconds, the load after
// five, the last played location (never the menus) and the line when the application quits.
#include "menus_fixture.h"

#include "app/tags_manager.h"

#include "engine/io/player_prefs.h"

using engine::PlayerPrefs;
using game::TAGsManager;
using menus_test::MenusFixture;
using menus_test::Splash;

namespace {

struct PremenuTest : MenusFixture {
    bool OnSplash() { return ActiveScene() == "PreMenu"; }
};

struct PromoCase {
    const char* what;
    int storedSessions; // -1: absent
    const char* threshold;
    const char* showPromo;
    bool panel;
    bool shown;
    int sessionsAfter;
};

TEST_F(PremenuTest, TheCrossPromotionComesWhenItsTurnHasCome) {
    // A stored count that has reached the threshold shows the panel and returns to 0; otherwise it
    // grows by one. An absent count acts as 0, so threshold 0 shows at once and threshold 1 leaves
    // 1 behind. With the promotion off or no panel to show, 5 becomes 6 although the threshold of
    // 1 was passed long before.
    const PromoCase cases[] = {
        {"first start, threshold 0", -1, "0", "true", true, true, 0},
        {"first start, threshold 1", -1, "1", "true", true, false, 1},
        {"its turn, any case of true", 1, "1", "TRUE", true, true, 0},
        {"promotion off", 5, "1", "False", true, false, 6},
        {"no panel in the scene", 5, "1", "true", false, false, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Preferences carry over from row to row, and the first two rows need the count to be
        // absent.
        PlayerPrefs::DeleteAll();
        if (c.storedSessions >= 0) PlayerPrefs::SetInt("SessionsFromLastPromo", c.storedSessions);
        StartSplash(Splash{c.panel}, {{TAGsManager::showPromo, c.showPromo},
                                      {TAGsManager::feature_OpensBetweenStartCrossPromo, c.threshold}});
        EXPECT_EQ(Object("Splash/CrossPromo")->activeSelf(), c.shown);
        EXPECT_EQ(PlayerPrefs::GetInt("SessionsFromLastPromo", -1), c.sessionsAfter);
    }
}

TEST_F(PremenuTest, WhileThePromotionShowsNothingLoadsUntilItsContinueButton) {
    StartSplash(Splash{true},
                {{TAGsManager::showPromo, "true"}, {TAGsManager::feature_OpensBetweenStartCrossPromo, "0"}});
    // Six seconds is past both the two-second wait for taps and the five-second load, so either
    // would have left the splash if the promotion did not hold them back.
    h.StepSeconds(6);
    Tap();
    h.StepSeconds(0.5);
    ASSERT_TRUE(OnSplash()) << "the splash left while the cross-promotion was up";
    // Called directly in place of a press on the promotion's continue button.
    Premenu().SetReadyToSkip(true);
    EXPECT_TRUE(Object("Splash/TapText")->activeSelf()) << "continuing takes taps at once";
    Tap();
    Settle();
    EXPECT_EQ(ActiveScene(), "A");
}

TEST_F(PremenuTest, ATapBeforeTwoSecondsDoesNothingAndOneAfterLoadsBeforeTheTimer) {
    StartSplash(Splash{});
    EXPECT_FALSE(Object("Splash/TapText")->activeSelf());
    // The tap comes at about 1 s and the check at about 1.5 s, which leaves time for a wrongly
    // accepted tap to finish its load.
    h.StepSeconds(1);
    Tap();
    h.StepSeconds(0.5);
    ASSERT_TRUE(OnSplash()) << "a tap before two seconds opened the location";
    EXPECT_FALSE(Premenu().press);
    EXPECT_FALSE(Premenu().readyToSkip);
    h.StepSeconds(0.6); // past two seconds
    EXPECT_TRUE(Premenu().readyToSkip);
    EXPECT_TRUE(Object("Splash/TapText")->activeSelf()) << "no \"tap to continue\" once taps are taken";
    Tap();
    EXPECT_TRUE(Premenu().press);
    EXPECT_TRUE(Object("Splash/Indicator")->activeSelf()) << "the load shows no activity indicator";
    Settle(); // about 2.5 s in all, far from 5
    EXPECT_EQ(ActiveScene(), "A");
}

TEST_F(PremenuTest, WithoutATapTheLocationLoadsAfterFiveSeconds) {
    StartSplash(Splash{});
    h.StepSeconds(4.8);
    EXPECT_TRUE(OnSplash()) << "the splash left before five seconds";
    h.StepSeconds(0.5);
    EXPECT_EQ(ActiveScene(), "A");
    EXPECT_EQ(LogCount("PremenuManager : OnApplicationQuit"), 0) << "a scene change is no quit";
}

TEST_F(PremenuTest, SetReadyToSkipStartsTheWaitBeforeLoadingAgain) {
    StartSplash(Splash{});
    // The call at 4 s moves the load from 5 s to about 9 s: the splash is still up at 8.5 s and
    // gone by 9.3 s.
    h.StepSeconds(4);
    Premenu().SetReadyToSkip(true);
    h.StepSeconds(4.5); // 8.5 s: well past the first five seconds
    EXPECT_TRUE(OnSplash());
    h.StepSeconds(0.8);
    EXPECT_EQ(ActiveScene(), "A");
}

TEST_F(PremenuTest, TheSplashGoesToTheLastPlayedLocationNeverToTheMenus) {
    struct Case {
        int stored; // -1: absent
        const char* scene;
    };
    // Locations start at number 2, so an absent value, 0 and 1 all lead to A, and 2 is stored in
    // their place. A stored 4 is the third location, C, and stays as it is.
    for (const Case c : {Case{-1, "A"}, Case{1, "A"}, Case{0, "A"}, Case{4, "C"}}) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::DeleteAll();
        if (c.stored >= 0) PlayerPrefs::SetInt("LastPlayedLevel", c.stored);
        StartSplash(Splash{});
        game::AppController::Instance->lastPlayedLevel = 1; // forget what the last case cached
        h.StepSeconds(2.2);
        Tap();
        Settle();
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(PlayerPrefs::GetInt("LastPlayedLevel"), c.stored > 1 ? c.stored : 2);
    }
}

TEST_F(PremenuTest, TheSplashEndingWithoutLeadingOnIsTheApplicationQuitting) {
    StartSplash(Splash{});
    h.StepSeconds(1);
    // At one second neither a tap nor the timer has started a load, so the splash's end counts as
    // a quit. The test of the five-second load checks the opposite case, where the line must not
    // appear.
    engine::Destroy(Object("Splash"));
    h.Step();
    EXPECT_EQ(LogCount("PremenuManager : OnApplicationQuit"), 1);
}

} // namespace

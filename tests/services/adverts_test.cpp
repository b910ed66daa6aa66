// The advertising front: the delayed interstitial every screen asks for (one path for the find
// game's requests and the map's), the immediate one, splashes, banners, the rewarded-video
// protocol and the adverts on coming back from the background.
#include "adverts_fixture.h"

#include "app/interstitials.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "play/find_hooks.h"

using game::FindHooks;
using game::Interstitials;

namespace {

struct AdvertsTest : ::testing::Test, services_test::AdvertsGame {
    void SetUp() override { Start(); }
    // Steps `seconds` of real time (the fixture's frames are fixed).
    void Wait(double seconds) { h.StepSeconds(seconds); }
};

TEST_F(AdvertsTest, AnInterstitialComesOneSecondAfterTheLastRequestOrNotAtAll) {
    struct Case {
        const char* what;
        double secondRequestAfter; // < 0: one request only
        bool ready;
        double quietUntil; // seconds after the first request with no advert yet
        int shownBy3s;
    };
    const Case cases[] = {
        {"one request", -1, true, 0.9, 1},
        {"a second request 0.6 s later waits again", 0.6, true, 1.5, 1},
        {"nothing ready when the wait ends: dropped, not retried", -1, false, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk.interstitials = 0;
        sdk.interstitialReady = c.ready;
        Front().ShowInters();
        double waited = 0;
        if (c.secondRequestAfter >= 0) {
            Wait(c.secondRequestAfter);
            waited = c.secondRequestAfter;
            Front().ShowInters();
        }
        Wait(c.quietUntil - waited);
        EXPECT_EQ(sdk.interstitials, 0) << "too early";
        Wait(3 - c.quietUntil);
        sdk.interstitialReady = true;
        Wait(1.5);
        EXPECT_EQ(sdk.interstitials, c.shownBy3s);
        EXPECT_FALSE(Interstitials::Waiting());
    }
}

TEST_F(AdvertsTest, TheDelayRunsOnRealTimeAlsoWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    Front().ShowInters();
    h.Step(70); // 70 frames of 1/60 s real time, no game time at all
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(sdk.interstitials, 1);
}

TEST_F(AdvertsTest, TheFindGameAndTheMapShareOneDelayedRequest) {
    FindHooks::ShowInterstitial(); // the in-scene menu, replay, next, the drawer's map
    Wait(0.5);
    Interstitials::ShowSoon(); // a place chosen on the map, the stand
    Wait(0.9);
    EXPECT_EQ(sdk.interstitials, 0) << "the second ask restarts the one wait";
    Wait(0.3);
    EXPECT_EQ(sdk.interstitials, 1);
    Wait(2);
    EXPECT_EQ(sdk.interstitials, 1) << "two asks, one advert";
    EXPECT_FALSE(Logged("not bound"));
}

TEST_F(AdvertsTest, ThePenaltyForRandomTapsAsksForAnAdvertAtOnce) {
    FindHooks::ShowInterstitialNow();
    EXPECT_EQ(sdk.interstitials, 1);
    EXPECT_FALSE(Interstitials::Waiting()) << "no delayed advert follows";
}

TEST_F(AdvertsTest, ARequestSurvivesTheSceneThatAskedForIt) {
    Interstitials::ShowSoon(); // the map asks, then its scene is replaced at once
    ASSERT_TRUE(h.LoadScene("MainMenu")) << h.Problems();
    Wait(1.2);
    EXPECT_EQ(sdk.interstitials, 1);
}

TEST_F(AdvertsTest, TheImmediateInterstitialAndTheBannersGoStraightToTheSdk) {
    sdk.interstitialReady = false;
    Front().ShowInters2();
    EXPECT_EQ(sdk.interstitials, 0);
    sdk.interstitialReady = true;
    Front().ShowInters2();
    EXPECT_EQ(sdk.interstitials, 1);
    FindHooks::ShowBanner("1"); // time over in a timed location
    Front().ShowBanner("0");
    Front().HidenBanner();
    EXPECT_EQ(sdk.banners, (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(sdk.bannersHidden, 1);
}

TEST_F(AdvertsTest, ARewardedVideoAnswersOnceAndOnlyWhenOneIsReady) {
    struct Case {
        const char* what;
        bool ready;
        const char* code;
        int videos;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"watched to the end", true, "1", 1, {"1"}},
        {"closed early", true, "0", 1, {"0"}},
        {"none ready: nothing happens, no answer", false, "1", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk.videos = 0;
        sdk.videoReady = c.ready;
        sdk.videoCode = c.code;
        std::vector<std::string> answers;
        Front().ShowReward([&answers](const std::string& code) { answers.push_back(code); });
        EXPECT_EQ(sdk.videos, c.videos);
        EXPECT_EQ(answers, c.answers);
        // A finished video's answer is out of the slot: a later video's result reaches nobody here.
        if (c.ready) {
            EXPECT_FALSE(sdk.onRewardedVideoResult);
            sdk.ShowRewardedVideo();
            EXPECT_EQ(answers, c.answers);
        }
    }
}

// Back from the background: the build's variant shows an interstitial on every return except
// the one right after a rewarded video; the Oppo and Vivo variants a splash, armed by a first
// return, and an interstitial instead of a splash within ten seconds of the last one.
TEST_F(AdvertsTest, ComingBackShowsTheVariantsAdvertExceptRightAfterAVideo) {
    struct Step {
        enum Kind { Return, Video, Wait } kind;
        double seconds;
    };
    struct Case {
        const char* variant;
        std::vector<Step> steps;
        int interstitials;
        int splashes;
    };
    using S = Step;
    const Case cases[] = {
        {"XiaoMi", {{S::Return, 0}}, 1, 0},
        {"XiaoMi", {{S::Video, 0}, {S::Return, 0}}, 0, 0},
        {"XiaoMi", {{S::Video, 0}, {S::Return, 0}, {S::Return, 0}}, 1, 0},
        {"Oppo", {{S::Return, 0}}, 0, 0},
        {"Oppo", {{S::Return, 0}, {S::Return, 0}}, 0, 1},
        {"Vivo", {{S::Return, 0}, {S::Return, 0}, {S::Wait, 7}, {S::Return, 0}}, 1, 1},
        {"Vivo", {{S::Return, 0}, {S::Return, 0}, {S::Wait, 15}, {S::Return, 0}}, 0, 2},
        {"Oppo", {{S::Return, 0}, {S::Video, 0}, {S::Return, 0}, {S::Return, 0}}, 0, 1},
        {"none", {{S::Return, 0}, {S::Return, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant + std::string(" with ") + std::to_string(c.steps.size()) + " steps");
        h.Restart(); // the variant's flags are the run's
        engine::ChannelSdk::SetCurrent(&sdk);
        Start();
        sdk.interstitials = sdk.splashes = 0;
        Front().storeVariant = c.variant;
        for (const Step& s : c.steps) {
            if (s.kind == S::Return) {
                engine::Application::SetFocused(false);
                engine::Application::SetFocused(true);
            } else if (s.kind == S::Video) {
                Front().ShowReward([](const std::string&) {});
            } else {
                Wait(s.seconds);
            }
        }
        EXPECT_EQ(sdk.interstitials, c.interstitials);
        EXPECT_EQ(sdk.splashes, c.splashes);
    }
}

TEST_F(AdvertsTest, ALocationsCopyOfTheApplicationObjectLeavesTheFirstFrontInPlace) {
    game::SDKManager* first = &Front();
    WriteKitchen(services_test::kAppObject);
    ASSERT_TRUE(h.LoadScene("Kitchen")) << h.Problems();
    h.Step(2);
    EXPECT_EQ(game::SDKManager::Current(), first);
    FindHooks::ShowInterstitial();
    Wait(1.2);
    EXPECT_EQ(sdk.interstitials, 1);
    EXPECT_FALSE(Logged("not bound"));
}

} // namespace

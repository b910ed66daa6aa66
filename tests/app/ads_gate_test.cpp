// The application object's advertising front: the interstitial gate (the first ask, the
// locations between two adverts, no internet, bought no adverts, nothing loaded, another advert
// running, the loading screen before its last dialog) and what it reports each frame.
#include "app_fixture.h"

#include "app/ads_manager.h"
#include "app/kivo_player.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/platform_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// Boots a game whose one location is Workshop and keeps the application object and its adverts
// component at hand. The build list is then PreMenu 0, MainMenu 1, Workshop 2, LoadScreen 3, so a
// levelToLoad of 2 names the location.
struct AdsGateTest : app_test::AppFixture {
    game::AppController* app = nullptr;
    game::ADsManager* ads = nullptr;

    void SetUp() override {
        // Overrides are static and would carry over from test to test, for example an INTERNET of
        // "none", so they are cleared both before and after.
        engine::PlatformSettings::ClearOverrides();
        Scenes({"Workshop"});
        app = &Boot();
        ads = app->gameObject()->GetComponent<game::ADsManager>();
        ASSERT_NE(ads, nullptr);
        Develop();
        app->levelToLoad = 2;
    }
    void TearDown() override { engine::PlatformSettings::ClearOverrides(); }

    // Reads the whole record again on each call, so the answer holds all events of that name since
    // the test began. Callers compare sizes or look at back() for the newest one.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> out;
        std::ifstream file(h.dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            auto event = nlohmann::json::parse(line);
            if (event["event"] == name) out.push_back(event);
        }
        return out;
    }
    int Count(const std::string& text) {
        int n = 0;
        // Adds one for a line that holds the text, however often it occurs there. The match is by
        // substring, so a search for "helperCallbackLoadLevel" also counts lines with
        // "helperCallbackLoadLevel2".
        for (const auto& line : h.log().Lines())
            n += line.text.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(AdsGateTest, TheGateSaysWhyNoAdvertShows) {
    struct Case {
        const char* what;
        bool firstAsk;
        int scenesPlayed;
        const char* internet;
        bool noAds;
        bool loaded;
        bool inProcess;
        const char* reason; // "" when the advert may show
    };
    // The last two rows fix the precedence: with no location played, or with no internet on a
    // first ask, a running advert is still the reason given.
    const Case cases[] = {
        {"the first ask of the run", true, 0, "wifi", false, true, false, ""},
        {"one location since the last advert is not enough", false, 1, "wifi", false, true, false,
         "WaitBetweenAds"},
        {"two locations are", false, 2, "wifi", false, true, false, ""},
        {"no internet", false, 2, "none", false, true, false, "NoInternetConnection"},
        {"the player bought no adverts", false, 2, "wifi", true, true, false, "NoAdsEnabled"},
        {"nothing loaded", false, 2, "wifi", false, false, false, "AdsNotReady"},
        {"another advert runs, whatever else", false, 0, "wifi", false, true, true, "AdsInProcess"},
        {"the first ask while another advert runs", true, 0, "none", false, true, true, "AdsInProcess"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All inputs of the gate are set anew in each round, because the call itself changes some
        // of them: it clears showFirstAd and, when the advert shows, the count of locations.
        ads->showFirstAd = c.firstAsk;
        app->SetScenesPlayedFromLastAD(c.scenesPlayed);
        engine::PlatformSettings::Set("INTERNET", c.internet);
        game::KivoPlayer::Current()->SetFeature(game::KivoPlayer::FeatureId_UnlockNoAds, c.noAds);
        ads->isLowInterstitialLoaded = c.loaded;
        ads->adsInProcess = c.inProcess;
        // The record and the log grow over the rounds, so both are measured before the call and
        // the checks look at the difference.
        const size_t refusals = Events("AdsNotShowing").size();
        const int resumes = Count("KIVO AppController : helperCallbackLoadLevel");
        const bool shown = ads->KivoShowInterstitial();
        EXPECT_EQ(shown, std::string(c.reason).empty());
        auto events = Events("AdsNotShowing");
        if (shown) {
            EXPECT_EQ(events.size(), refusals);
            EXPECT_EQ(app->ScenesPlayedFromLastAD(), 0) << "the count starts again";
            EXPECT_EQ(Count("KIVO AppController : helperCallbackLoadLevel"), resumes);
        } else {
            ASSERT_EQ(events.size(), refusals + 1);
            EXPECT_EQ(events.back()["parameters"]["Reason"], c.reason);
            EXPECT_EQ(Count("KIVO AppController : helperCallbackLoadLevel"), resumes + 1)
                << "the load the advert would have held up goes on";
        }
        // The first ask is used up by a refusal too, as in the last row, where another advert is
        // running.
        EXPECT_FALSE(ads->showFirstAd);
    }
}

// A refusal for ShowLastDialog must give way once the preference isLastDialogShown is 1.
TEST_F(AdsGateTest, TheLoadingScreenHoldsItsAdvertUntilTheLastDialog) {
    Enter("LoadScreen");
    h.Step();
    ads->isHighInterstitialLoaded = true;
    EXPECT_FALSE(ads->KivoShowInterstitial()) << "the first ask, held back";
    auto events = Events("AdsNotShowing");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["Reason"], "ShowLastDialog");
    engine::PlayerPrefs::SetInt("isLastDialogShown", 1);
    // The refused call has used up the first ask, so the second one must pass the count of
    // locations; 5 is well above the two that suffice in the table above.
    app->SetScenesPlayedFromLastAD(5);
    EXPECT_TRUE(ads->KivoShowInterstitial());
}

TEST_F(AdsGateTest, LostInternetIsReportedOnTheFifthAskInARow) {
    engine::PlatformSettings::Set("INTERNET", "none");
    for (int ask = 1; ask <= 6; ++ask) {
        // Set again before each ask, so that the wait between adverts cannot refuse it first and
        // the lost connection is what gets counted.
        ads->showFirstAd = true;
        ads->KivoShowInterstitial();
        EXPECT_EQ(Events("NoInternetConnectionForAds").size(), ask >= 5 ? 1u : 0u) << "ask " << ask;
    }
    // The event comes at ask 5 and is not repeated at ask 6, yet the counter runs on to 6.
    EXPECT_EQ(ads->noInternetConnectionCount, 6);
}

TEST_F(AdsGateTest, EachFrameReportsAnOpenedAndAClosedInterstitial) {
    struct Case {
        bool highest, high, low;
        const char* unit;
    };
    // The reported unit follows the order high, low, highest: with all three loaded it is high,
    // with highest and low it is low, and highest is named when it alone is loaded. With none
    // loaded the event is still sent, with an empty unit.
    const Case cases[] = {
        {true, true, true, "InterstitialHigh"},
        {true, false, true, "InterstitialLow"},
        {true, false, false, "InterstitialHighest"},
        {false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        ads->isHighestInterstitialLoaded = c.highest;
        ads->isHighInterstitialLoaded = c.high;
        ads->isLowInterstitialLoaded = c.low;
        // Stands in for the advert having opened; the next frame must report it and lower the
        // flag, or the same opening would be reported again.
        ads->isInterstitialOpened = true;
        h.Step();
        EXPECT_FALSE(ads->isInterstitialOpened);
        auto events = Events("InterstitialPresented");
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back()["parameters"]["AdUnitID"], c.unit);
        // SetUp boots the game and enters no other scene, so the level is still the pre-menu, with
        // index -1.
        EXPECT_EQ(events.back()["parameters"]["LevelName"], "PreMenu");
        EXPECT_EQ(events.back()["parameters"]["LevelIndex"], -1);
    }
    EXPECT_EQ(Events("InterstitialPresented").size(), 4u) << "one event per opening";
    ads->isInterstitialClosed = true;
    h.Step();
    EXPECT_FALSE(ads->isInterstitialClosed);
    EXPECT_EQ(Count("ADsManager : Invoke onCloseAction callback"), 1);
    EXPECT_EQ(Count("KIVO AppController : helperCallbackLoadLevel2"), 1) << "the kept load resumes";
}

} // namespace

// The platform's application: links open only for http and https, the device identifier
// is made once and kept, and the stand-ins answer from their settings.
#include "engine/io/player_prefs.h"
#include "engine/platform/application.h"
#include "engine/platform/local_channel_sdk.h"
#include "engine/platform/local_package_manager.h"
#include "engine/platform/local_purchase_service.h"
#include "engine/platform/platform_settings.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives the platform layer without a browser, a shop or an advert network: each test chooses
// settings or installs callbacks, makes a call and compares what the callbacks recorded. Platform
// settings and the link opener are static and outlast a test, so the tests that change them put
// them back at the end. Logins and purchases answer inside the call, while an advert reports only
// after enough engine time has been stepped.
TEST(ApplicationTest, OpensOnlyHttpAndHttpsLinks) {
    // The accepted rows show that the scheme may be in capitals and that a query is fine. The
    // refused ones cover other schemes, an address with nothing after the scheme, a blank or a
    // quotation mark inside the address, a leading blank and an empty string.
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/game?id=1", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"ftp://example.org", false},
        {"mailto:someone@example.org", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\"; rm -rf ~", false},
        {" https://example.org", false},
        {"", false},
    };
    std::vector<std::string> opened;
    Application::SetLinkOpener([&](const std::string& url) {
        opened.push_back(url);
        // The opener reports success every time, so a false from OpenURL can only mean that the
        // link was refused.
        return true;
    });
    LogCapture log;
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.opens);
        // A refused link must not reach the opener at all; the return value alone would not show
        // that.
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        if (!c.opens) {
            // The log gathers lines from all rows, so the message is matched with the address in
            // its quotation marks to tie it to this row.
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "OpenURL refused \"" + std::string(c.url) + "\""));
        }
    }
    // The opener holds a reference to the local list above and must not remain installed once this
    // test returns.
    Application::SetLinkOpener(nullptr);
}

TEST(ApplicationTest, WithoutABrowserALinkIsLoggedNotOpened) {
    Application::SetLinkOpener(nullptr);
    LogCapture log;
    // The call still answers true: the link was acceptable, even though there was nothing to open
    // it with.
    EXPECT_TRUE(Application::OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OpenURL https://example.org (not opened"));
}

TEST(ApplicationTest, TheDeviceIdentifierIsMadeOnceAndKeptInThePreferenceStore) {
    testing_support::EngineHarness h;
    const std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // The second call has to read back what the first one stored rather than make a new value.
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    EXPECT_EQ(PlayerPrefs::GetString("engine.deviceUniqueIdentifier"), id);
    EXPECT_EQ(Application::persistentDataPath(), h.dataDir());
}

TEST(ApplicationTest, StandInsAnswerFromTheirSettings) {
    PlatformSettings::Set("INTERNET", "none");
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    PlatformSettings::Set("INTERNET", "carrier");
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // The blank after the first comma and the comma at the end are deliberate: the list must still
    // yield com.example.two without its leading blank.
    PlatformSettings::Set("INSTALLED_PACKAGES", "com.example.one, com.example.two,");
    LocalPackageManager packages;
    EXPECT_TRUE(packages.IsInstalled("com.example.two"));
    EXPECT_FALSE(packages.IsInstalled("com.example.three"));
    PlatformSettings::Set("LANGUAGE", "Dutch");
    EXPECT_EQ(Application::systemLanguage(), "Dutch");
    PlatformSettings::ClearOverrides();
}

TEST(ChannelSdkTest, LoginAnswersAtOnceAndARewardedVideoReportsAfterItsOverlay) {
    testing_support::EngineHarness h;
    h.WriteBuildList({"Main"});
    h.WriteContent("Scenes/Main.xml", R"(<scene name="Main"/>)");
    // The advert's overlay runs in a loaded scene, on the engine's clock.
    ASSERT_TRUE(h.LoadScene("Main"));
    PlatformSettings::Set("AD_SECONDS", "0.5");
    LocalChannelSdk sdk;
    bool loggedIn = false;
    std::string result;
    sdk.onLoginSucceeded = [&] { loggedIn = true; };
    sdk.onRewardedVideoResult = [&](const std::string& code) { result = code; };
    sdk.ShowLogin();
    // No step is taken before this check, so the callback must have run inside ShowLogin.
    EXPECT_TRUE(loggedIn);
    ASSERT_TRUE(sdk.IsVideoReady());
    sdk.ShowRewardedVideo();
    EXPECT_TRUE(sdk.showingAdvert());
    EXPECT_FALSE(sdk.IsVideoReady()); // one advert at a time
    // A quarter of a second is short of the 0.5 set above. With the next step the total is 0.75,
    // and the result has arrived.
    h.StepSeconds(0.25);
    EXPECT_EQ(result, "");
    h.StepSeconds(0.5);
    EXPECT_EQ(result, "1");
    EXPECT_FALSE(sdk.showingAdvert());

    // The SDK object already exists, so this shows that the setting is read when it is needed and
    // not just at construction.
    PlatformSettings::Set("ADS_READY", "false");
    // Clears the "1" left by the first video, which would otherwise look like a new answer.
    result.clear();
    sdk.ShowRewardedVideo();
    h.StepSeconds(1);
    EXPECT_EQ(result, ""); // no video ready: the callback never comes
    PlatformSettings::ClearOverrides();
}

// CURIO_ADS chooses what the stand-in's adverts answer; CURIO_ADS_READY and
// CURIO_REWARDED_RESULT, when set, still decide their half.
TEST(ChannelSdkTest, TheAdvertsSettingChoosesReadyNotReadyRewardedOrClosed) {
    struct Case {
        const char* ads;
        const char* adsReady;
        const char* rewardedResult;
        bool ready;
        const char* code; // what a video reports; "" when none comes
        bool warns;
    };
    // An empty string counts as not set. In "not_ready" with adsReady "true" the narrower setting
    // wins and the video reports "1"; "closed" with a rewardedResult of "1" also reports "1"
    // instead of "0". An unknown word such as "sometimes" behaves like "ready" and adds a warning.
    const Case cases[] = {
        {"", "", "", true, "1", false},
        {"ready", "", "", true, "1", false},
        {"rewarded", "", "", true, "1", false},
        {"closed", "", "", true, "0", false},
        {"not_ready", "", "", false, "", false},
        {"not_ready", "true", "", true, "1", false},
        {"rewarded", "false", "", false, "", false},
        {"closed", "", "1", true, "1", false},
        {"sometimes", "", "", true, "1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ads) + "/" + c.adsReady + "/" + c.rewardedResult);
        // A new harness for each row also gives a new log, so the warning from one row cannot
        // satisfy the check in another.
        testing_support::EngineHarness h;
        h.WriteBuildList({"Main"});
        h.WriteContent("Scenes/Main.xml", R"(<scene name="Main"/>)");
        ASSERT_TRUE(h.LoadScene("Main"));
        PlatformSettings::ClearOverrides();
        PlatformSettings::Set("AD_SECONDS", "0.1");
        PlatformSettings::Set("ADS", c.ads);
        PlatformSettings::Set("ADS_READY", c.adsReady);
        PlatformSettings::Set("REWARDED_RESULT", c.rewardedResult);
        LocalChannelSdk sdk;
        std::string code;
        sdk.onRewardedVideoResult = [&](const std::string& answer) { code = answer; };
        EXPECT_EQ(sdk.IsInterstitialReady(), c.ready);
        EXPECT_EQ(sdk.IsVideoReady(), c.ready);
        sdk.ShowRewardedVideo();
        // Three times the advert's length of 0.1, so an answer still empty after this means that
        // none is coming.
        h.StepSeconds(0.3);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(h.log().Contains(engine::LogLevel::Warning, "CURIO_ADS"), c.warns);
    }
    PlatformSettings::ClearOverrides();
}

TEST(PurchaseServiceTest, GrantsKnownProductsAtOnceAndRefusesUnknownOnes) {
    LocalPurchaseService store;
    std::vector<std::string> bought, failed;
    store.onPurchased = [&](const std::string& id) { bought.push_back(id); };
    store.onPurchaseFailed = [&](const std::string& id, const std::string&) { failed.push_back(id); };
    // "gold" is left out of this list, which is what makes its purchase below fail.
    store.Initialize({{"noads", ProductType::NonConsumable}, {"hints10", ProductType::Consumable}});
    store.Purchase("noads");
    store.Purchase("hints10");
    store.Purchase("gold");
    // Both callbacks have already run at this point, in the order of the purchases and without a
    // step of the engine.
    EXPECT_EQ(bought, (std::vector<std::string>{"noads", "hints10"}));
    EXPECT_EQ(failed, (std::vector<std::string>{"gold"}));
    // Emptied so that the list then holds only what the restore reports. The consumable hints10
    // was bought too but does not come back.
    bought.clear();
    store.RestorePurchases();
    EXPECT_EQ(bought, (std::vector<std::string>{"noads"})); // only what stays owned
}

} // namespace

/*
 * Plays the channel SDK's part inside the process. Login and initialisation succeed on the spot,
 * while payments, gift codes, order reports and data queries are only logged. Splashes,
 * interstitials and rewarded videos share AdOverlay and one showing_ flag, so a new one is turned
 * away while another is up. Platform settings are read anew at each request and decide whether
 * adverts are ready, how long they stay and which code a video reports.
 */
#include "engine/platform/local_channel_sdk.h"

#include "engine/base/console.h"
#include "engine/base/run_state.h"
#include "engine/io/xml.h"
#include "engine/platform/ad_overlay.h"
#include "engine/platform/application.h"
#include "engine/platform/platform_settings.h"

namespace engine {

namespace {
using RunSdk = RunChoice<ChannelSdk, LocalChannelSdk>;
} // namespace

ChannelSdk& ChannelSdk::Current() {
    return Run<RunSdk>().Get();
}

void ChannelSdk::SetCurrent(ChannelSdk* sdk) {
    Run<RunSdk>().chosen = sdk;
}

void LocalChannelSdk::Init() {
    if (onInitSucceeded) onInitSucceeded();
}

void LocalChannelSdk::ShowLogin() {
    loggedIn_ = true;
    if (onLoginSucceeded) onLoginSucceeded();
}

void LocalChannelSdk::Pay(int price, const std::string& productId, const std::string& productName,
                          const std::string&) {
    Console::Info("CHANNEL SDK: pay " + std::to_string(price) + " for " + productId + " (" + productName +
                  ")");
}

void LocalChannelSdk::RedeemGift(const std::string& code) {
    Console::Info("CHANNEL SDK: gift code " + code);
}

void LocalChannelSdk::ReportOrderDelivered(const std::string& orderId) {
    Console::Info("CHANNEL SDK: order delivered " + orderId);
}

void LocalChannelSdk::QueryGameData(const std::string& url) {
    Console::Info("CHANNEL SDK: game data query " + url);
}

void LocalChannelSdk::Exit() {
    Application::Quit();
}

void LocalChannelSdk::ShowBanner(const std::string& message) {
    bannerShown_ = true;
    Console::Info("CHANNEL SDK: banner " + message);
}

void LocalChannelSdk::HideBanner() {
    bannerShown_ = false;
}

float LocalChannelSdk::AdSeconds() const {
    auto v = xml::ParseInvariantFloat(PlatformSettings::Get("AD_SECONDS", "1.5"));
    // Text that isn't a number, or a negative one, falls back to 1.5; "0" is accepted and closes
    // the advert on the overlay's first update.
    return v && *v >= 0 ? *v : 1.5f;
}

void LocalChannelSdk::ShowSplash() {
    if (showing_) return;
    Console::Info("CHANNEL SDK: splash");
    // Set before Show, because without a running engine Show calls back at once. Setting it
    // afterwards would leave it true and block every later advert.
    showing_ = true;
    AdOverlay::Show("Splash advertisement", AdSeconds(), [this] { showing_ = false; });
}

// CURIO_ADS: "ready" or "rewarded" (the default), "closed", "not_ready"; CURIO_ADS_READY and
// CURIO_REWARDED_RESULT, when set, still decide their half.
std::string LocalChannelSdk::Answer() {
    const std::string answer = PlatformSettings::Get("ADS", "rewarded");
    if (answer == "ready" || answer == "rewarded" || answer == "closed" || answer == "not_ready")
        return answer;
    // Readiness may be asked again and again, so an unknown value is warned about once per SDK
    // object.
    if (!warnedAnswer_)
        Console::Warning("CHANNEL SDK: CURIO_ADS \"" + answer +
                         "\" is not ready, rewarded, closed or not_ready; adverts answer as rewarded");
    warnedAnswer_ = true;
    return "rewarded";
}

bool LocalChannelSdk::IsInterstitialReady() {
    if (showing_) return false;
    const std::string ready = PlatformSettings::Get("ADS_READY");
    // A non-empty ADS_READY overrides ADS, and everything except exactly "false" counts as ready.
    if (!ready.empty()) return ready != "false";
    return Answer() != "not_ready";
}

void LocalChannelSdk::ShowInterstitial() {
    // When no advert is ready the call returns without a callback, so callers shouldn't wait for
    // onInterstitialClosed unless IsInterstitialReady was true.
    if (!IsInterstitialReady()) return;
    Console::Info("CHANNEL SDK: interstitial");
    showing_ = true;
    AdOverlay::Show("Advertisement", AdSeconds(), [this] {
        // Cleared before the callback, so the game can start another advert from inside it.
        showing_ = false;
        if (onInterstitialClosed) onInterstitialClosed();
    });
}

bool LocalChannelSdk::IsVideoReady() {
    return IsInterstitialReady();
}

void LocalChannelSdk::ShowRewardedVideo() {
    if (!IsVideoReady()) return;
    showing_ = true;
    // The code is fixed when the video starts, and a setting changed during playback has no effect
    // on it. REWARDED_RESULT wins if set; otherwise "closed" gives "0" and the other answers give
    // "1".
    const std::string code = PlatformSettings::Get("REWARDED_RESULT", Answer() == "closed" ? "0" : "1");
    Console::Info("CHANNEL SDK: rewarded video, answers " + code);
    AdOverlay::Show("Rewarded video", AdSeconds(), [this, code] {
        showing_ = false;
        if (onRewardedVideoResult) onRewardedVideoResult(code);
    });
}

} // namespace engine

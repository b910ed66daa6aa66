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
    return v && *v >= 0 ? *v : 1.5f;
}

void LocalChannelSdk::ShowSplash() {
    if (showing_) return;
    showing_ = true;
    AdOverlay::Show("Splash advertisement", AdSeconds(), [this] { showing_ = false; });
}

bool LocalChannelSdk::IsInterstitialReady() {
    return !showing_ && PlatformSettings::Get("ADS_READY", "true") != "false";
}

void LocalChannelSdk::ShowInterstitial() {
    if (!IsInterstitialReady()) return;
    showing_ = true;
    AdOverlay::Show("Advertisement", AdSeconds(), [this] {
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
    const std::string code = PlatformSettings::Get("REWARDED_RESULT", "1");
    AdOverlay::Show("Rewarded video", AdSeconds(), [this, code] {
        showing_ = false;
        if (onRewardedVideoResult) onRewardedVideoResult(code);
    });
}

} // namespace engine

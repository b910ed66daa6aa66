/*
 * Keeps a single pending advert request and shows the advert once enough real time has passed.
 * ShowSoon arms the request, and Tick adds up the time between its calls until it hands over to
 * ShowNow.
 */
#include "app/interstitials.h"

#include "engine/base/run_state.h"
#include "engine/base/time.h"
#include "engine/platform/channel_sdk.h"

namespace game {

namespace {
// The run's request: shown or dropped a second after the last ask.
struct DelayedInterstitial {
    bool IsShow = false;
    float timer = 0;
    double lastRealTime = -1; // no tick yet
    float offsetRealTime = 0;
};

DelayedInterstitial& Request() {
    return engine::Run<DelayedInterstitial>();
}
} // namespace

void Interstitials::ShowSoon() {
    Request().IsShow = true;
    Request().timer = 0;
}

void Interstitials::ShowNow() {
    auto& sdk = engine::ChannelSdk::Current();
    if (sdk.IsInterstitialReady()) sdk.ShowInterstitial();
}

void Interstitials::Tick() {
    DelayedInterstitial& r = Request();
    const double now = engine::Time::realtimeSinceStartup();
    r.offsetRealTime = r.lastRealTime < 0 ? 0 : static_cast<float>(now - r.lastRealTime);
    // Stored before the early return, so idle time is not charged to a later request.
    r.lastRealTime = now;
    if (!r.IsShow) return;
    r.timer += r.offsetRealTime;
    if (r.timer < delaySeconds) return;
    // Cleared before ShowNow, so the request ends whether or not an advert was ready.
    r.IsShow = false;
    r.timer = 0;
    ShowNow();
}

bool Interstitials::Waiting() {
    return Request().IsShow;
}

} // namespace game

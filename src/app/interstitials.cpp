#include "app/interstitials.h"

#include "engine/platform/channel_sdk.h"

namespace game {

engine::Routine Interstitials::ShowSoon() {
    co_await engine::Wait(delaySeconds);
    auto& sdk = engine::ChannelSdk::Current();
    if (sdk.IsInterstitialReady()) sdk.ShowInterstitial();
}

} // namespace game

#pragma once
// The publisher's channel SDK as the game uses it: initialisation and login, payment,
// gift codes, order reports, game data, exit, and advertising (banner, splash,
// interstitial, rewarded video with ready flags). Results come back through single
// callback slots the game fills; a rewarded video reports a code, "1" meaning watched.
#include <functional>
#include <string>

namespace engine {

class ChannelSdk {
public:
    virtual ~ChannelSdk() = default;

    std::function<void()> onInitSucceeded;
    std::function<void()> onInitFailed;
    std::function<void()> onLoginSucceeded;
    std::function<void()> onLoginFailed;
    std::function<void(const std::string& code)> onRewardedVideoResult;
    std::function<void()> onInterstitialClosed;

    virtual void Init() = 0;
    virtual void ShowLogin() = 0;
    virtual void Pay(int price, const std::string& productId, const std::string& productName,
                     const std::string& productDescription) = 0;
    virtual void RedeemGift(const std::string& code) = 0;
    virtual void ReportOrderDelivered(const std::string& orderId) = 0;
    virtual void QueryGameData(const std::string& url) = 0;
    virtual void Exit() = 0;

    virtual void ShowBanner(const std::string& message) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowSplash() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsVideoReady() = 0;
    // Reports through onRewardedVideoResult when the video ends.
    virtual void ShowRewardedVideo() = 0;

    // The SDK in use: the one set, else a LocalChannelSdk.
    static ChannelSdk& Current();
    // The caller keeps ownership; null restores the local stand-in.
    static void SetCurrent(ChannelSdk* sdk);
};

} // namespace engine

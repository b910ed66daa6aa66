#pragma once
// The channel SDK stand-in. Initialisation and login answer at once; a payment of a
// logged-in player is logged; exit quits. Interstitials, splashes and rewarded videos are
// short overlay screens that report through the same callbacks as the real SDK. Settings:
// CURIO_ADS (what the adverts answer: "rewarded", the default, or "ready": adverts ready and a
// video watched to the end; "closed": a video closed early, code "0"; "not_ready": none ready),
// CURIO_ADS_READY ("false": no advert is ever ready), CURIO_AD_SECONDS (how long an advert
// stays, default 1.5), CURIO_REWARDED_RESULT (the code a video reports, beside CURIO_ADS).
#include "engine/platform/channel_sdk.h"

namespace engine {

class LocalChannelSdk : public ChannelSdk {
public:
    void Init() override;
    void ShowLogin() override;
    void Pay(int price, const std::string& productId, const std::string& productName,
             const std::string& productDescription) override;
    void RedeemGift(const std::string& code) override;
    void ReportOrderDelivered(const std::string& orderId) override;
    void QueryGameData(const std::string& url) override;
    void Exit() override;

    void ShowBanner(const std::string& message) override;
    void HideBanner() override;
    void ShowSplash() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    bool IsVideoReady() override;
    void ShowRewardedVideo() override;

    bool loggedIn() const { return loggedIn_; }
    bool bannerShown() const { return bannerShown_; }
    // True while an advert's overlay is up.
    bool showingAdvert() const { return showing_; }

private:
    float AdSeconds() const;
    std::string Answer();
    bool warnedAnswer_ = false;
    bool loggedIn_ = false;
    bool bannerShown_ = false;
    bool showing_ = false;
};

} // namespace engine

#pragma once
// A publisher's SDK for tests that answers nothing: every call does nothing, adverts and
// videos are always ready. A test derives from it and overrides what it watches.
#include "engine/platform/channel_sdk.h"

#include <string>

namespace testing_support {

class QuietChannelSdk : public engine::ChannelSdk {
public:
    void Init() override {}
    void ShowLogin() override {}
    void Pay(int, const std::string&, const std::string&, const std::string&) override {}
    void RedeemGift(const std::string&) override {}
    void ReportOrderDelivered(const std::string&) override {}
    void QueryGameData(const std::string&) override {}
    void Exit() override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    void ShowSplash() override {}
    bool IsInterstitialReady() override { return true; }
    void ShowInterstitial() override {}
    bool IsVideoReady() override { return true; }
    void ShowRewardedVideo() override {}
};

} // namespace testing_support

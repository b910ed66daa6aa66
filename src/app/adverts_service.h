#pragma once
// What the find game (and any part below the adverts) asks of advertising: SDKManager, on the
// application object, provides it while it lives.
#include <string>

namespace game {

class AdvertsService {
public:
    virtual ~AdvertsService() = default;
    // An interstitial a second from now (a second request waits again).
    virtual void ShowInterstitial() = 0;
    // An interstitial at once, when one is ready; a front without one asks for the delayed one.
    virtual void ShowInterstitialNow() { ShowInterstitial(); }
    virtual void ShowBanner(const std::string& banner) = 0;
};

} // namespace game

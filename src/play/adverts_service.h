#pragma once
// What the find game asks of advertising: the adverts part provides it while it lives.
#include <string>

namespace game {

class AdvertsService {
public:
    virtual ~AdvertsService() = default;
    virtual void ShowInterstitial() = 0;
    virtual void ShowBanner(const std::string& banner) = 0;
};

} // namespace game

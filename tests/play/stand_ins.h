#pragma once
// Stand-ins for the parts of the game built on top of the find game, each recording what the
// find game asked of it. A test provides one for its run with testing_support::ScopedService.
#include "app/sound_service.h"
#include "play/adverts_service.h"
#include "play/scene_controls_service.h"
#include "play/scene_view_service.h"
#include "progress/end_screen_service.h"

#include <string>
#include <vector>

namespace play_test {

struct StandInEndScreen : game::EndScreenService {
    bool open = false;
    int dialogs = 0;
    int cancelled = 0;
    void DialogTrue() override { ++dialogs; }
    bool IsEndDialogOpen() const override { return open; }
    void CancelEndscreen() override { ++cancelled; }
};

struct StandInAdverts : game::AdvertsService {
    int interstitials = 0;
    std::vector<std::string> banners;
    void ShowInterstitial() override { ++interstitials; }
    void ShowBanner(const std::string& banner) override { banners.push_back(banner); }
};

struct StandInView : game::SceneViewService {
    bool panorama = false;
    bool IsPanorama() const override { return panorama; }
};

struct StandInControls : game::SceneControlsService {
    std::vector<std::string> hints;
    std::vector<std::string> counts;
    void LightItem(bool) override {}
    int PreviewHintCount() const override { return 0; }
    bool SetItemCountText(const std::string& text) override {
        counts.push_back(text);
        return true;
    }
    void RequestHint(const std::string& itemName) override { hints.push_back(itemName); }
};

struct StandInSound : game::SoundService {
    std::vector<std::string> played;
    void PlaySound(const std::string& sound) override { played.push_back(sound); }
};

} // namespace play_test

#pragma once
// The application object's advertising front. Each frame it ticks the delayed interstitial
// (Interstitials) and reports what an advertising network told it through its flags: an
// interstitial presented (the analytics event "InterstitialPresented") or closed (the scene
// flow resumes the load it keeps). The interstitial gate decides whether an advert may show
// now: the first ask of a run, then only after enough locations; never without internet, for
// a player who bought no adverts, with nothing loaded or while another advert runs.
#include "engine/core/component.h"

#include <string>

namespace engine {
template <class T> class Fields;
}

namespace game {

class ADsManager : public engine::Behaviour {
public:
    // What a network reports (nothing in this build sets them; the stand-in SDK shows its own).
    bool isHighestInterstitialLoaded = false;
    bool isHighInterstitialLoaded = false;
    bool isLowInterstitialLoaded = false;
    bool loadHighInterstitial = false;
    bool loadLowInterstitial = false;
    bool isRequestInProgress = false;
    bool isInterstitialOpened = false;
    bool isRewardedVideoWatched = false;
    bool isRewardedVideoOpened = false;
    bool isRewardedVideoClosed = false;
    bool isInterstitialClosed = false;
    bool showFirstAd = true;
    bool adsInProcess = false;
    int noInternetConnectionCount = 0;
    float currentSoundVolume = 0;
    float currentMusicVolume = 0;
    int currentRewardType = 0;
    float bannerHeightInPercent = 0.15f;

    static void Describe(engine::Fields<ADsManager>& f);
    void Update() override;

    // The gate: true when an interstitial may show now (the played-locations counter is then
    // started again); false with the analytics event "AdsNotShowing" and its reason, and the
    // scene flow resumes the load it keeps.
    bool KivoShowInterstitial();
    // The first ask of the run; afterwards more locations played since the last advert than
    // the tag feature_ScenesBetweenADs allows between two.
    bool ShouldShowAd();
    void RequestInterstitialAd();
    void RequestBanner() {}
    void CleanUpBanner() {}
    void CleanUpInterstitialAd() {}
    void CleanUpRewardedAd() {}

private:
    std::string LoadedTier() const;
    // Why no advert may show now; empty when one may.
    std::string ReasonAgainst();
};

} // namespace game

#pragma once
// The one front to the publisher's channel SDK for advertising, on the application object for
// the whole run (a second one, on a location's copy of the application object, stands aside).
// It answers the find game's adverts (AdvertsService): the in-scene menu, replay, next and map
// ask for the delayed interstitial, time over asks for a banner. Rewarded videos report through
// the SDK's single result slot, "1" meaning watched to the end. Coming back to the game from
// the background shows an advert as the store variant wants it, except right after a video.
#include "app/adverts_service.h"

#include "app/client_event_listener.h"

#include "engine/core/component.h"

#include <functional>
#include <string>

namespace engine {
template <class T> class Fields;
}

namespace game {

class SDKManager : public engine::Behaviour, public AdvertsService, public IClientEventListener {
public:
    // Which return-to-game advert the build shows: "XiaoMi" (an interstitial), "Oppo" or "Vivo"
    // (a splash), anything else none. The build's own variant unless the scene says otherwise.
    std::string storeVariant;
    // A splash asked for this soon after the last one gives an interstitial instead.
    static constexpr int splashSpacingSeconds = 10;

    // The component of this run; null when no application object carries one. The requests
    // below need none: they go to the SDK (and the run's delayed interstitial) either way.
    static SDKManager* Current();

    static void Describe(engine::Fields<SDKManager>& f);
    void Awake() override;
    void OnDestroy() override;

    // An interstitial a second from now (Interstitials): a second request restarts the wait.
    static void ShowInters();
    // An interstitial now, when one is ready.
    static void ShowInters2();
    // A splash advert, or an interstitial when the last splash is under ten seconds old.
    static void ShowSplash();
    // "0" or "1", as the SDK reads them (the find game's time over asks for "1").
    void ShowBanner(const std::string& msg) override;
    static void HidenBanner();
    // A rewarded video when one is ready: the caller has put its answer in the SDK's slot.
    // Nothing at all happens (the slot is never called) when none is ready.
    static void ShowReward();
    // Puts `onResult` in the slot (for this one video: the slot is emptied by its answer), then
    // ShowReward. `onResult` hears the code; only "1" earns the reward.
    static void ShowReward(std::function<void(const std::string&)> onResult);
    static bool IsInterFlag();
    static bool IsVideoFlag();

    // The application came back from the background.
    void OnReturnToGame();

    // --- the find game's adverts ---
    void ShowInterstitial() override { ShowInters(); }
    void ShowInterstitialNow() override { ShowInters2(); }

    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;

private:
    bool ShowsInterstitialOnReturn() const;
    bool ShowsSplashOnReturn() const;
    bool provided_ = false;
    int focusListener_ = 0;
};

} // namespace game

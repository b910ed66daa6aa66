/*
 * Passes advert requests to the channel SDK and decides which advert, if any, greets a return to
 * the game. Awake lets one component register as the service and listen for focus; regained focus
 * leads to OnReturnToGame, which chooses by store variant. The return flags and the last splash
 * time sit in run state, so the static requests work without a component. ShowReward raises
 * ReturnGame before its video, and OnClientEventHandler then clears the variant's flag, so the
 * next return shows nothing and only sets the flag again.
 */
#include "app/sdk_manager.h"

#include "app/debuger.h"
#include "app/event_manager.h"
#include "app/interstitials.h"
#include "app/version.h"

#include "engine/base/run_state.h"
#include "engine/base/time.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/platform/application.h"
#include "engine/platform/channel_sdk.h"

#include <cmath>
#include <optional>

namespace game {

namespace {
// The store variant's return-to-game state and the last splash, for the whole run.
struct TimerTool {
    bool IsHaveShowSplash = false;
    // The two flags start differently: a splash variant lets the first return of the run pass
    // without an advert, while the interstitial variant shows one on the first return.
    bool IsFirstShowSplash = false;
    bool IsFirstShowInters = true;
    std::optional<double> LastDateTime;

    void SetLastDateTime() { LastDateTime = engine::Time::realtimeSinceStartup(); }
    // Whole seconds since the last splash; 0 (and now remembered) when there was none.
    int GetSpawn() {
        if (!LastDateTime) SetLastDateTime();
        // Rounded down, so 9.9 seconds count as 9 and are still below a limit of 10.
        return static_cast<int>(std::floor(engine::Time::realtimeSinceStartup() - *LastDateTime));
    }
};

TimerTool& Timers() {
    return engine::Run<TimerTool>();
}

// The first variant flag that is set wins; with none set the empty text matches no return advert.
std::string BuildVariant() {
    if (Version::IsXiaoMi) return "XiaoMi";
    if (Version::IsOppo) return "Oppo";
    if (Version::IsVivo) return "Vivo";
    return "";
}

engine::ChannelSdk& Sdk() {
    return engine::ChannelSdk::Current();
}
} // namespace

SDKManager* SDKManager::Current() {
    return engine::FindService<SDKManager>();
}

void SDKManager::Describe(engine::Fields<SDKManager>& f) {
    f.field("storeVariant", &SDKManager::storeVariant).method("ShowBanner", &SDKManager::ShowBanner);
}

void SDKManager::Awake() {
    // A variant given by the scene is kept; the build's own only fills an empty one.
    if (storeVariant.empty()) storeVariant = BuildVariant();
    // Leaving here keeps provided_ false, so OnDestroy of this second component does not withdraw
    // services or listeners that belong to the first.
    if (SDKManager* first = Current(); first && first != this) return;
    provided_ = true;
    engine::ProvideService<SDKManager>(this, this);
    engine::ProvideService<AdvertsService>(this, this);
    EventManager::Instance().RegisterClientEventListener(ClientEventType::ReturnGame, this);
    // The callback holds a Ref and tests it before the call, instead of relying on a bare `this`
    // that might outlive the component.
    engine::Ref<SDKManager> self(this);
    focusListener_ = engine::Application::AddFocusListener([self](bool focus) {
        if (focus && self) self->OnReturnToGame();
    });
}

void SDKManager::OnDestroy() {
    if (!provided_) return;
    engine::WithdrawService<SDKManager>(this);
    engine::WithdrawService<AdvertsService>(this);
    // Asks first whether the event manager still exists, as it may be gone before this component
    // is destroyed.
    if (EventManager::HasInstance())
        EventManager::Instance().UnRegisterClientEventListener(ClientEventType::ReturnGame, this);
    engine::Application::RemoveFocusListener(focusListener_);
}

void SDKManager::ShowInters() {
    Interstitials::ShowSoon();
}

void SDKManager::ShowInters2() {
    Interstitials::ShowNow();
}

void SDKManager::ShowSplash() {
    TimerTool& t = Timers();
    // The wait counts from the last real splash, because the interstitial branch leaves the time
    // alone. After a splash at 100.0 s, a request at 109.9 s gives 9 and an interstitial, while
    // one at 110.0 s gives 10 and a new splash.
    if (t.IsHaveShowSplash && t.GetSpawn() < splashSpacingSeconds) {
        ShowInters2();
        return;
    }
    t.IsHaveShowSplash = true;
    Sdk().ShowSplash();
    t.SetLastDateTime();
}

void SDKManager::ShowBanner(const std::string& msg) {
    Sdk().ShowBanner(msg);
}

void SDKManager::HidenBanner() {
    Sdk().HideBanner();
}

void SDKManager::ShowReward() {
    // This test must come before the ReturnGame event: otherwise the flag would be cleared with no
    // video to come back from, and the next real return would lose its advert.
    if (!IsVideoFlag()) {
        Debuger::Log("SDKManager : ShowReward - no video is ready");
        return;
    }
    // Coming back from the video shows no advert (OnClientEventHandler).
    EventManager::Instance().DispatchClientEvent(ClientEventType::ReturnGame);
    Sdk().ShowRewardedVideo();
}

void SDKManager::ShowReward(std::function<void(const std::string&)> onResult) {
    Sdk().onRewardedVideoResult = [onResult = std::move(onResult)](const std::string& code) {
        // Moved out first: emptying the slot destroys this very function.
        auto answer = std::move(onResult);
        // The slot is emptied before the answer runs, so an answer that asks for another video can
        // fill the slot without having it wiped afterwards.
        engine::ChannelSdk::Current().onRewardedVideoResult = nullptr;
        if (answer) answer(code);
    };
    ShowReward();
}

bool SDKManager::IsInterFlag() {
    return Sdk().IsInterstitialReady();
}

bool SDKManager::IsVideoFlag() {
    return Sdk().IsVideoReady();
}

bool SDKManager::ShowsInterstitialOnReturn() const {
    return storeVariant == "XiaoMi";
}

bool SDKManager::ShowsSplashOnReturn() const {
    return storeVariant == "Oppo" || storeVariant == "Vivo";
}

void SDKManager::OnReturnToGame() {
    TimerTool& t = Timers();
    if (ShowsInterstitialOnReturn()) {
        // A cleared flag holds back exactly one return: this one shows nothing and sets the flag,
        // and the one after shows the interstitial again.
        if (t.IsFirstShowInters)
            ShowInters2();
        else
            t.IsFirstShowInters = true;
    } else if (ShowsSplashOnReturn()) {
        if (t.IsFirstShowSplash)
            ShowSplash();
        else
            t.IsFirstShowSplash = true;
    }
}

void SDKManager::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
    if (type != ClientEventType::ReturnGame) return;
    if (ShowsInterstitialOnReturn()) Timers().IsFirstShowInters = false;
    if (ShowsSplashOnReturn()) Timers().IsFirstShowSplash = false;
}

} // namespace game

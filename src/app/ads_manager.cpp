/*
 * Decides whether an interstitial may show and keeps the scene flow moving when it may not.
 * KivoShowInterstitial takes a reason from ReasonAgainst: a refusal is logged and resumes the kept
 * load at once, while a permission returns true and leaves that load waiting. Update is the other
 * way back, resuming it when isInterstitialClosed is raised. Asking has side effects, since
 * ShouldShowAd uses up showFirstAd, so ask once per request.
 */
#include "app/ads_manager.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/interstitials.h"
#include "app/kivo_player.h"
#include "app/tags_manager.h"

#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/application.h"

#include <charconv>

namespace game {

namespace {
// Internet lost this many times in a row is worth an event.
constexpr int noInternetReportedAt = 4;

// The tag as a whole number; 1 when it is no number.
int ScenesBetweenAds() {
    auto* app = AppController::Instance.Get();
    auto* tags = app ? app->GetTAGsManager() : nullptr;
    const std::string text =
        tags ? tags->getTAGsValue(TAGsManager::feature_ScenesBetweenADs).value_or("") : std::string();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "3" gives 3, while "3x" stops before the end and an empty
    // text reports an error, so both give 1.
    if (error != std::errc() || end != text.data() + text.size()) value = 1;
    Debuger::Log("DEBUG: maxScenesBetweenAds = " + std::to_string(value));
    return value;
}
} // namespace

void ADsManager::Describe(engine::Fields<ADsManager>& f) {
    f.field("showFirstAd", &ADsManager::showFirstAd)
        .field("bannerHeightInPercent", &ADsManager::bannerHeightInPercent)
        .method("RequestInterstitialAd", &ADsManager::RequestInterstitialAd);
}

// The first raised flag in this order wins, so high and low together give "InterstitialHigh".
// Empty means nothing is loaded, which ReasonAgainst turns into "AdsNotReady".
std::string ADsManager::LoadedTier() const {
    if (isHighInterstitialLoaded) return "InterstitialHigh";
    if (isLowInterstitialLoaded) return "InterstitialLow";
    if (isHighestInterstitialLoaded) return "InterstitialHighest";
    return "";
}

void ADsManager::Update() {
    Interstitials::Tick();
    // Each flag is lowered before its work, so one report is handled once. Opened comes before
    // closed, so with both raised in a frame the event is logged before the load resumes.
    if (isInterstitialOpened) {
        isInterstitialOpened = false;
        const engine::Scene& scene = engine::SceneManager::Get().GetActiveScene();
        AnalyticsManager::LogEvent("InterstitialPresented", {{"LevelName", scene.name()},
                                                             {"LevelIndex", scene.buildIndex() - 1},
                                                             {"AdUnitID", LoadedTier()}});
    }
    if (isInterstitialClosed) {
        isInterstitialClosed = false;
        Debuger::Log("ADsManager : Invoke onCloseAction callback");
        if (auto* app = AppController::Instance.Get()) app->HelperCallbackLoadLevel();
    }
}

void ADsManager::RequestInterstitialAd() {
    Debuger::Log("获取插屏广告");
}

bool ADsManager::ShouldShowAd() {
    if (showFirstAd) {
        showFirstAd = false;
        return true;
    }
    auto* app = AppController::Instance.Get();
    // Strictly more: with a tag of 3, three played locations still refuse and the fourth allows.
    return app && app->ScenesPlayedFromLastAD() > ScenesBetweenAds();
}

std::string ADsManager::ReasonAgainst() {
    std::string reason;
    if (!ShouldShowAd()) {
        reason = "WaitBetweenAds";
    } else if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        if (noInternetConnectionCount++ == noInternetReportedAt)
            AnalyticsManager::LogEvent("NoInternetConnectionForAds");
        reason = "NoInternetConnection";
    } else if (auto* player = KivoPlayer::Current();
               player && player->GetFeature(KivoPlayer::FeatureId_UnlockNoAds)) {
        reason = "NoAdsEnabled";
    } else if (LoadedTier().empty()) {
        reason = "AdsNotReady";
    }
    // Replaces whatever reason was found above, but only after the chain and its side effects have
    // run.
    if (adsInProcess) reason = "AdsInProcess";
    return reason;
}

bool ADsManager::KivoShowInterstitial() {
    const std::string reason = ReasonAgainst();
    // The loading screen keeps its advert until the last dialog has had its turn.
    const bool heldBack =
        HelpFunctions::IsLoadingScreen() && !engine::PlayerPrefs::HasKey("isLastDialogShown");
    auto* app = AppController::Instance.Get();
    if (reason.empty() && !heldBack) {
        Debuger::Log("ADsManager : KivoShowInterstitial - show ads");
        // Restarted when permission is given, before any advert has been seen.
        if (app) app->SetScenesPlayedFromLastAD(0);
        return true;
    }
    // An empty reason gets here only through heldBack, hence "ShowLastDialog".
    AnalyticsManager::LogEvent("AdsNotShowing", {{"Reason", reason.empty() ? "ShowLastDialog" : reason}});
    if (app) app->HelperCallbackLoadLevel();
    return false;
}

} // namespace game

/*
 * Sets up the one application object and takes it down again. Awake claims Instance, loads the
 * game map before what depends on it, counts the session and subscribes to scene loads and focus
 * changes; Start fills the tag defaults, Update polls the keys and OnDestroy undoes the
 * subscriptions. A second object finds Instance taken and is destroyed; Start, Update and
 * OnDestroy compare themselves with Instance so that it does nothing meanwhile.
 */
#include "app/app_controller.h"

#include "app/ads_manager.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "app/gui_parameters.h"
#include "app/help_functions.h"
#include "app/kivo_player.h"
#include "app/kivo_purchasing.h"
#include "app/kivo_utils.h"
#include "app/tags_manager.h"

#include "engine/base/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/events/input_state.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/application.h"

#include <limits>

namespace game {

namespace {
struct RunBuild {
    bool debug = false;
};
} // namespace

// Hands out a reference, so Awake sets the flag through the same call that readers use.
bool& AppController::isDebugBuild() {
    return engine::Run<RunBuild>().debug;
}

void AppController::Describe(engine::Fields<AppController>& f) {
    using Platform = GameSettings::AndroidSubPlatform;
    // Each platform is paired with the text that stands for it, so a new enum value needs an entry
    // here as well.
    f.field("subPlatform", &AppController::subPlatform,
            {{"GooglePlay", Platform::GooglePlay},
             {"Amazon", Platform::Amazon},
             {"AmazonUnderground", Platform::AmazonUnderground},
             {"SamsungGalaxyApps", Platform::SamsungGalaxyApps}})
        .field("rateDialogTemplate", &AppController::rateDialogTemplate)
        .field("messageDialogTemplate", &AppController::messageDialogTemplate)
        .field("popupBubbleTemplate", &AppController::popupBubbleTemplate)
        .field("hintBonusDialogTemplate", &AppController::hintBonusDialogTemplate)
        .field("adsManager", &AppController::adsManager);
}

void AppController::Awake() {
    // May be null; the information log and the development flag are then both off.
    auto* engine = engine::Engine::Current();
    // The running game logs warnings and errors only; --verbose keeps information lines.
    Debuger::EnableLog() = engine && engine->config().verbose;
    Debuger::EnableSave() = false;
    Debuger::EnableStack() = false;
    Debuger::EnableTime() = false;
    Debuger::Log("KIVO AppController : Awake - start");
    if (Instance && Instance.Get() != this) {
        // Back on the pre-menu: the first application object stays, this one goes. Nothing
        // else runs, so the start is not counted twice.
        Debuger::Log("KIVO AppController : Awake - an instance exists, destroying this one");
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    isDebugBuild() = engine && engine->config().development;
    // Any of these may come back null. The getters below look again for four of them; kivoPlayer
    // has no such getter.
    kivoPlayer = GetComponent<KivoPlayer>();
    guiParameters = GetComponent<GUIParameters>();
    tagsManager = GetComponent<TAGsManager>();
    kivoPurchasing = GetComponent<KivoPurchasing>();
    audioManager = GetComponent<AudioManager>();
    // The map comes first because skip_map and the level registry are read from it. When it fails
    // to load, isSkipMap keeps its value.
    if (xmlGamemap.Load()) SetSkipMap();
    FillLevelsData();
    hasRoute = LoadRoute();
    // A count already at the largest int stays there rather than wrapping round.
    const int sessions = SessionCount();
    SetSessionCount(sessions < std::numeric_limits<int>::max() ? sessions + 1 : sessions);
    SetPlayedLevelsRateCount(0);
    // Kept because OnDestroy must remove the listener from the same manager that issued its id.
    sceneManager_ = &engine::SceneManager::Get();
    // The listeners capture this Ref instead of a bare pointer, so their test can turn a call away
    // once the object is gone.
    engine::Ref<AppController> self(this);
    sceneLoadedListener_ = sceneManager_->sceneLoaded.AddListener([self](engine::Scene& scene) {
        if (self) self->OnSceneWasLoaded(scene);
    });
    focusListener_ = engine::Application::AddFocusListener([self](bool focus) {
        if (self) self->OnApplicationFocus(focus);
    });
    Debuger::Log("KIVO AppController : Awake - end");
}

void AppController::Start() {
    if (Instance.Get() != this) return;
    Debuger::Log("KIVO AppController : Start");
    // The tags must answer before anything here reads them, whichever component starts first.
    if (auto* tags = GetTAGsManager()) tags->FillDefaultValues();
    StartInstalledGamesCheck();
}

void AppController::OnDestroy() {
    // A destroyed duplicate leaves here: it never subscribed, and resetting Instance would cut off
    // the surviving object.
    if (Instance.Get() != this) return;
    Instance.Reset();
    // The manager that took the handler outlives the objects of its scenes.
    if (sceneManager_) sceneManager_->sceneLoaded.RemoveListener(sceneLoadedListener_);
    sceneManager_ = nullptr;
    engine::Application::RemoveFocusListener(focusListener_);
}

// Searches only while the cached Ref is empty and may still return null, so callers must test the
// result.
TAGsManager* AppController::GetTAGsManager() {
    if (!tagsManager) tagsManager = GetComponent<TAGsManager>();
    return tagsManager.Get();
}

AudioManager* AppController::GetAudioManager() {
    if (!audioManager) audioManager = GetComponent<AudioManager>();
    return audioManager.Get();
}

GUIParameters* AppController::GetGUIParameters() {
    if (!guiParameters) guiParameters = GetComponent<GUIParameters>();
    return guiParameters.Get();
}

KivoPurchasing* AppController::GetKivoPurchasing() {
    if (!kivoPurchasing) kivoPurchasing = GetComponent<KivoPurchasing>();
    return kivoPurchasing.Get();
}

ADsManager* AppController::GetADsManager() const {
    return adsManager.Get();
}

void AppController::CleanScore() {
    scoreValue = 0;
    scoreMultiplierValue = 1;
}

void AppController::Update() {
    if (Instance.Get() != this) return;
    CheckBackButtonPressed();
}

void AppController::CheckBackButtonPressed() {
    const auto& input = engine::InputState::Current();
    // Acts on release, so a held button does not repeat.
    if (input.GetButtonUp("Gamepad_B") || input.GetButtonUp("Cancel")) {
        Debuger::Log("KIVO AppController : CheckBackButtonPressed - \"Back\" button pressed");
        HelpFunctions::CloseDialogsIfNeeded();
    }
    if (!input.GetKeyDown("Delete")) return;
    // The hidden reset: the whole progress goes; what this run already read stays until the
    // next start.
    if (++deleteKeyPressCounter < deleteKeyPressesToReset) return;
    // Reached on the twentieth press, as presses 1 to 19 return above. Other keys do not restart
    // the count, and from 0 another reset takes twenty more.
    deleteKeyPressCounter = 0;
    engine::PlayerPrefs::DeleteAll();
    // Saved at once so that the next start finds the store empty.
    engine::PlayerPrefs::Save();
}

void AppController::OnApplicationFocus(bool focus) {
    Debuger::Log("KIVO AppController : OnApplicationFocus " + Debuger::Text(focus));
}

} // namespace game

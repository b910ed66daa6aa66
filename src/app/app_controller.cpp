#include "app/app_controller.h"

#include "app/ads_manager.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "app/gui_parameters.h"
#include "app/kivo_player.h"
#include "app/kivo_purchasing.h"
#include "app/kivo_utils.h"
#include "app/tags_manager.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

#include <limits>

namespace game {

void AppController::Describe(engine::Fields<AppController>& f) {
    using Platform = GameSettings::AndroidSubPlatform;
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
    auto* engine = engine::Engine::Current();
    // The running game logs warnings and errors only; --verbose keeps information lines.
    Debuger::EnableLog = engine && engine->config().verbose;
    Debuger::EnableSave = false;
    Debuger::EnableStack = false;
    Debuger::EnableTime = false;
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
    isDebugBuild = engine && engine->config().development;
    kivoPlayer = GetComponent<KivoPlayer>();
    guiParameters = GetComponent<GUIParameters>();
    tagsManager = GetComponent<TAGsManager>();
    kivoPurchasing = GetComponent<KivoPurchasing>();
    audioManager = GetComponent<AudioManager>();
    if (xmlGamemap.Load()) SetSkipMap();
    FillLevelsData();
    hasRoute = LoadRoute();
    // A count already at the largest int stays there rather than wrapping round.
    const int sessions = SessionCount();
    SetSessionCount(sessions < std::numeric_limits<int>::max() ? sessions + 1 : sessions);
    SetPlayedLevelsRateCount(0);
    sceneManager_ = &engine::SceneManager::Get();
    engine::Ref<AppController> self(this);
    sceneLoadedListener_ = sceneManager_->sceneLoaded.AddListener([self](engine::Scene& scene) {
        if (self) self->OnSceneWasLoaded(scene);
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
    if (Instance.Get() != this) return;
    Instance.Reset();
    // The manager that took the handler outlives the objects of its scenes.
    if (sceneManager_) sceneManager_->sceneLoaded.RemoveListener(sceneLoadedListener_);
    sceneManager_ = nullptr;
}

void AppController::StartInstalledGamesCheck() {
    // The check of the studio's other installed games comes with the cross-promotion work;
    // the publisher's SDK front and the start music hook in here too.
}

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

void AppController::OnSceneWasLoaded(engine::Scene& scene) {
    const int n = scene.buildIndex();
    Debuger::Log("AppController : OnSceneWasLoaded " + std::to_string(n));
    // The level-start analytics event, the progress caches of a location, the scene's rules
    // and the didSceneLoad rule event join here with the scene flow.
    trickCounter = 0;
    // A location may be the first scene of a run (--scene, or a copy of the application
    // object in the location); its tags then answer before their component has started.
    if (auto* tags = GetTAGsManager()) tags->FillDefaultValues();
    if (n != 0) openAllLevels = ShouldOpenAllLevels();
    Debuger::Log("AppController : OnSceneWasLoaded openAllLevels = " + Debuger::Text(openAllLevels));
    CleanScore();
}

void AppController::MoveToLevel(int levelNum, bool /*tryToShowAds*/, const std::string& levelName,
                                bool /*skipPromo*/) {
    if (hasRoute && !levelName.empty()) levelNum = GetIndexByLevelName(levelName) + 1;
    if (loadSceneInProgress) return;
    loadSceneInProgress = true;
    // Music, the offer dialogs and the detour through the loading screen for scripts join
    // here with the scene flow.
    levelToLoad = levelNum;
    StartRoutine(SafeApplicationLoadLevel(levelNum));
}

engine::Routine AppController::SafeApplicationLoadLevel(int levelNum) {
    KivoUtils::KivoDebugWarning("KIVO AppController : SafeApplicationLoadLevel" + std::to_string(levelNum));
    auto load = engine::SceneManager::Get().LoadSceneAsync(levelNum);
    while (!load->isDone())
        co_await engine::NextFrame();
    loadSceneInProgress = false;
}

CURIO_COMPONENT(AppController)

} // namespace game

// What every scene gets right after it has loaded: the level-start event, the progress keys
// of a location, a fresh score, the scene's own rules and its didSceneLoad rule, which may
// take the opening over from the game logic.
#include "app/app_controller.h"

#include "app/analytics_manager.h"
#include "app/cover_flow_scroller.h"
#include "app/debuger.h"
#include "app/game_settings.h"
#include "app/help_functions.h"
#include "app/level_file.h"
#include "app/scene_game_logic.h"
#include "app/scene_rules.h"
#include "app/tags_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
int SceneCount() {
    return engine::SceneManager::Get().sceneCountInBuildSettings();
}
} // namespace

void AppController::OnSceneWasLoaded(engine::Scene& scene) {
    const int n = scene.buildIndex();
    const std::string& name = scene.name();
    Debuger::Log("AppController : OnSceneWasLoaded " + std::to_string(n));
    LogLevelStart(name, n);
    trickCounter = 0;
    // A location may be the first scene of a run (--scene, or a copy of the application
    // object in the location); its tags then answer before their component has started.
    if (auto* tags = GetTAGsManager()) tags->FillDefaultValues();
    if (n != 0) openAllLevels = ShouldOpenAllLevels();
    Debuger::Log("AppController : OnSceneWasLoaded openAllLevels = " + Debuger::Text(openAllLevels));
    if (n == 1 || name == "MainMenu") ScrollMapToLastLocation();
    if (n >= 2 && n != SceneCount() - 1) RecordLocationProgress(n);
    CleanScore();
    LoadSceneRules(name);
    RunSceneOpening(name, n);
}

void AppController::LogLevelStart(const std::string& name, int n) {
    const int passCount = PlayerPrefs::GetInt("FindGame" + name, 0);
    const std::string step = CurrentStep();
    if (!hasRoute || step == Route::routeEnded) {
        AnalyticsManager::LogEvent("EventLevelStartAfterRouteEnded",
                                   {{"LevelName", name}, {"LevelIndex", n}, {"PassCount", passCount}});
        return;
    }
    AnalyticsManager::LogEvent(
        "EventLevelStart", {{"LevelName", name + " #" + step}, {"LevelIndex", n}, {"PassCount", passCount}});
}

void AppController::ScrollMapToLastLocation() {
    GameObject* view = GameObject::Find("MapScrollPanel/SelectLevelScrollView");
    auto* scroller = view ? view->GetComponent<CoverFlowScroller>() : nullptr;
    if (!scroller) return;
    const int last = LastPlayedGameLevel();
    // After the last location the chooser starts over at the first.
    scroller->GoToButton(last == SceneCount() - 2 ? 0 : last - 2);
}

void AppController::RecordLocationProgress(int n) {
    SetLastPlayedLevel(n);
    SetLastPlayedGameLevel(n);
    SetScenesPlayedFromLastAD(ScenesPlayedFromLastAD() + 1);
    SetMaxPlayedLevel(n);
    // The opening script already played in the loading screen.
    if (GameSettings::showPrescriptBeforeScene) HelpFunctions::SetPrescriptEnd();
}

void AppController::LoadSceneRules(const std::string& name) {
    LevelFile file;
    if (!file.Load(name, ReportChannel::Development)) return;
    Debuger::Log("textAsset is OK");
    if (!engine::xml::HasAttr(file.scene(), "name")) return;
    if (auto* rules = engine::FindService<SceneRules>())
        rules->LoadRulesForScene(name, engine::xml::Attr(file.scene(), "name"));
}

void AppController::RunSceneOpening(const std::string& name, int n) {
    auto* rules = engine::FindService<SceneRules>();
    if (rules && n != 0 && rules->RiseSceneEvent("didSceneLoad", name)) {
        // The rules play the opening; the game logic waits for them instead of starting.
        if (auto* logic = engine::FindService<SceneGameLogic>()) logic->SetCancelStandardLogic(true);
        return;
    }
    if (n != 2) return;
    // The first location explains zooming once; later visits hide the explanation.
    GameObject* zoomInfo = GameObject::Find("ZoomInfoPanel");
    if (!zoomInfo) return;
    if (PlayerPrefs::HasKey("ZoomInfoWasShown")) {
        zoomInfo->SetActive(false);
        return;
    }
    // The panel lets taps through again when it closes.
    if (auto* logic = engine::FindService<SceneGameLogic>()) logic->IgnoreClicking(true);
    PlayerPrefs::SetInt("ZoomInfoWasShown", 1);
    PlayerPrefs::Save();
}

} // namespace game

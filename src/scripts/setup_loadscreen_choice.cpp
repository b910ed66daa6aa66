// Which script a panel builds: the start script, a location's pre-script, the route step's
// script on the map, the final script.
#include "scripts/setup_loadscreen_scene_manager.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/game_settings.h"
#include "app/help_functions.h"
#include "app/level_file.h"
#include "app/route.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"

namespace game {

using engine::PlayerPrefs;
using engine::xml::Attr;
using engine::xml::HasAttr;

namespace {
std::string WithoutSuffix(std::string value, const char* suffix) {
    if (value.ends_with(suffix)) value.resize(value.size() - std::string_view(suffix).size());
    return value;
}
// The suffixes are cut in this order, once each: "a.jpg.png" becomes "a", but "a.png.jpg" becomes
// "a.png".
std::string WithoutPicture(std::string value) {
    return WithoutSuffix(WithoutSuffix(std::move(value), ".png"), ".jpg");
}
int SceneCount() {
    return engine::SceneManager::Get().sceneCountInBuildSettings();
}
} // namespace

// The first test that holds decides, so their order matters; "" means there is no script to build.
// A loading screen that passes neither of its two tests falls through to the final script at the
// end.
std::string SetupLoadscreenSceneManager::ChooseScript() {
    AppController* app = AppController::Instance.Get();
    if (!app) return "";
    const bool routeRuns = app->hasRoute && app->CurrentStep() != Route::routeEnded;
    const bool loading = HelpFunctions::IsLoadingScreen();
    // With 10 scenes and no route, levels up to 8 take the pre-script branch; 9 is the last scene
    // and falls through to the final script.
    if (loading && !app->hasRoute && app->levelToLoad + 1 < SceneCount())
        return GetFilepathPrescriptInScene();
    if (loading && routeRuns && PlayerPrefs::GetInt("finalScriptShown", 0) != 1)
        return GetFilepathPrescriptInScene();
    // The key carries the step's name, so each step is judged separately. It is only read here:
    // until it is written elsewhere, the same map script is chosen again.
    if (HelpFunctions::IsMenu() && routeRuns &&
        !PlayerPrefs::HasKey("ShowOnMapPrescript_" + app->CurrentStep()))
        return GetFilepathPrescriptInMap();
    if (HelpFunctions::IsPlayLevel() && GameSettings::showPrescriptOnScene)
        return GetFilepathPrescriptInScene();
    if (HelpFunctions::IsPreMenu()) {
        // The key's presence counts, not its value. It is saved when the one-time script is
        // chosen, not when it ends, so quitting halfway does not bring that script back.
        if (PlayerPrefs::HasKey("FirstLaunchLoadscreen")) return startScriptPath;
        PlayerPrefs::SetString("FirstLaunchLoadscreen", "false");
        PlayerPrefs::Save();
        return startScriptOnetimePath;
    }
    if (!loading) return "";
    // From now on a loading screen with a running route also comes down to this final script,
    // since its own test above requires the flag not to be 1.
    PlayerPrefs::SetInt("finalScriptShown", 1);
    PlayerPrefs::Save();
    return finalScriptPath;
}

std::string SetupLoadscreenSceneManager::GetFilepathPrescriptInScene() {
    AppController* app = AppController::Instance.Get();
    if (!app) return "";
    // Over a location it is the location itself (the same as the level loaded when the
    // scene was reached through the scene flow, and right when a test opens it directly).
    const int level = HelpFunctions::IsPlayLevel() ? engine::SceneManager::Get().GetActiveScene().buildIndex()
                                                   : app->levelToLoad;
    return PrescriptPathFor(level);
}

// Tries the location's `_start` file first, then the scripts named in its level file. On the way
// it sets folderName and xmlDocScene_, which picture paths and script variables use later. The
// application object must exist; GetFilepathPrescriptInScene checks that before calling.
std::string SetupLoadscreenSceneManager::PrescriptPathFor(int levelNumber) {
    AppController* app = AppController::Instance.Get();
    // Only a location has a pre-script (the loading screen opened directly loads none).
    if (levelNumber < 2 || levelNumber >= SceneCount() - 1) return "";
    // The two lists start at different points: level 5 is location 3 of the game map and level
    // name 4.
    pugi::xml_node location = app->xmlGamemap.LocationAt(levelNumber - 2);
    std::string prefix = WithoutSuffix(Attr(location, "script"), ".xml");
    const std::string levelName = app->GetLevelNameByIndex(levelNumber - 1).value_or("");
    folderName = AppController::GetFolderNameForLevel(levelName) + "/";
    // A `script` attribute replaces the whole prefix and gets no "Images/" in front. Without one,
    // folder F and name N give "Images/F/N_start".
    if (prefix.empty()) prefix = "Images/" + folderName;
    std::string candidate;
    if (HasAttr(location, "name")) {
        candidate = prefix + Attr(location, "name") + "_start";
        if (engine::Resources::Exists(candidate)) return candidate;
    }
    auto level = std::make_shared<LevelFile>();
    if (levelName.empty() || !level->Load(levelName, ReportChannel::Engine)) return candidate;
    // Kept beyond this call so that GetScriptVar can read the `vars` of the same level file.
    xmlDocScene_ = level;
    pugi::xml_node scene = level->scene();
    // The location being loaded or played is the current step's: its step's own pre-script
    // comes first.
    const bool onRoute = app->hasRoute && levelName == app->GetLocationOnRoute();
    std::string value;
    // For step 3 the attribute is pre_script_3, with plain pre_script as the fallback. The child
    // element's path is read only when the location is not the current one on the route.
    const std::string stepAttribute = "pre_script_" + app->CurrentStep();
    if (onRoute && HasAttr(scene, stepAttribute.c_str()))
        value = Attr(scene, stepAttribute.c_str());
    else if (HasAttr(scene, "pre_script"))
        value = Attr(scene, "pre_script");
    else if (!onRoute)
        value = Attr(scene.child("pre_script"), "path");
    if (value.empty()) {
        // With no script to play, the panel is closed at once and the pre-script marked as ended,
        // as after one that has played.
        EndPrescript();
        return "";
    }
    value = WithoutSuffix(value, ".xml");
    // A value with a slash counts from Images/, one without from the location's folder: "a/b.xml"
    // gives "Images/a/b", "b.xml" with folder F gives "Images/F/b".
    return value.find('/') != std::string::npos ? "Images/" + value : "Images/" + folderName + value;
}

std::string SetupLoadscreenSceneManager::GetFilepathPrescriptInMap() {
    AppController* app = AppController::Instance.Get();
    const Route* step = app ? app->GetRouteByStep(app->CurrentStep()) : nullptr;
    const std::string message = step ? WithoutSuffix(step->message(), ".xml") : "";
    if (message.empty()) return "";
    for (const std::string& path :
         {"Images/" + message, "Images/RouteScripts/" + message, "Images/Map/RouteScripts/" + message})
        if (engine::Resources::Exists(path)) return path;
    // Found in none of the folders, the message itself is returned as the path, without its
    // suffix.
    return message;
}

void SetupLoadscreenSceneManager::EndPrescript() {
    AppController* app = AppController::Instance.Get();
    const std::string scene = engine::SceneManager::Get().GetActiveScene().name();
    // Clicks are given back only in a location whose item score is above zero; elsewhere the click
    // setting is left as it is.
    if (app && HelpFunctions::IsPlayLevel() && app->GetLevelParameters(scene).ItemScore() > 0)
        HelpFunctions::IgnoreClicking(false);
    HelpFunctions::SetPrescriptEnd();
    // The parent is hidden when there is one, which takes everything beside the panel off the
    // screen with it.
    engine::GameObject* panel = gameObject()->parent();
    (panel ? panel : gameObject())->SetActive(false);
}

// Without a loaded level file every variable reads as "". The picture suffix is cut because the
// value goes into resource paths that are looked up without one.
std::string SetupLoadscreenSceneManager::GetScriptVar(const std::string& param) const {
    if (!xmlDocScene_) return "";
    pugi::xml_node vars = xmlDocScene_->FirstElement("vars");
    return WithoutPicture(Attr(vars, param.c_str()));
}

} // namespace game

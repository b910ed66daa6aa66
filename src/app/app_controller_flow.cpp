// A change of scene: the request (MoveToLevel) with its music and offer dialogs, and the load
// itself, which may go through the loading screen first when a script is due there.
#include "app/app_controller.h"

#include "app/activity_indicator.h"
#include "app/debuger.h"
#include "app/game_settings.h"
#include "app/help_functions.h"
#include "app/kivo_player.h"
#include "app/kivo_utils.h"
#include "app/level_file.h"
#include "app/tags_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"

#include <cctype>

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
// Carries a scene request from MoveToLevel to the finished load. The flag loadSceneInProgress lets
// one request through at a time, and levelToLoad keeps its number so that HelperCallbackLoadLevel
// can start the load after an offer dialog has stopped it. When no offer opens,
// SafeApplicationLoadLevel shows the indicator, waits briefly, asks DecideLoadTarget what to open
// and polls until the load is over. The target can differ from the request: a due script leads to
// LoadScreen first.
engine::Scene& ActiveScene() {
    return engine::SceneManager::Get().GetActiveScene();
}
int SceneCount() {
    return engine::SceneManager::Get().sceneCountInBuildSettings();
}
// The offers test such keys with HasKey, so it is the key's presence that counts there, not the 1.
void StoreOne(const std::string& key) {
    PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::Save();
}
} // namespace

void AppController::MoveToLevel(int levelNum, bool /*tryToShowAds*/, const std::string& levelName,
                                bool skipPromo) {
    // On a route the name overrides the number. The third location has index 3 and so becomes
    // level 4; a name not on the map gives the last location, because GetIndexByLevelName falls
    // back to the location count.
    if (hasRoute && !levelName.empty()) levelNum = GetIndexByLevelName(levelName) + 1;
    // This stands before the music and levelToLoad are touched, so a dropped request cannot
    // disturb the one under way.
    if (loadSceneInProgress) return;
    loadSceneInProgress = true;
    ChangeMusicForLevel(levelNum);
    // Stored before the offers are tried, since an offer ends this call and the number is needed
    // later.
    levelToLoad = levelNum;
    if (!skipPromo && TryOpenOfferDialog(levelNum)) return;
    // Leaving the loading screen counts as having seen the last dialog.
    if (HelpFunctions::IsLoadingScreen() && !PlayerPrefs::HasKey("isLastDialogShown"))
        StoreOne("isLastDialogShown");
    StartRoutine(SafeApplicationLoadLevel(levelNum));
}

// Loads the stored level without repeating the guard, the music change or the offers of
// MoveToLevel.
void AppController::HelperCallbackLoadLevel() {
    Debuger::Log("KIVO AppController : helperCallbackLoadLevel" + std::to_string(levelToLoad));
    StartRoutine(SafeApplicationLoadLevel(levelToLoad));
}

// Offers ------------------------------------------------------------------------------------

bool AppController::TryOpenOfferDialog(int levelNum) {
    auto* tags = GetTAGsManager();
    if (!tags) return false;
    // A missing tag reads as empty text, which never equals a position, as that is always a
    // written number.
    auto tag = [tags](const std::string& key) { return tags->getTAGsValue(key).value_or(""); };
    // Lower-cased so that "True" and "TRUE" count too; the cast to unsigned char is needed because
    // tolower is undefined for negative values.
    std::string promo = tag(TAGsManager::showPromo);
    for (auto& c : promo)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (promo != "true") return false;
    // The offers come on leaving the location at that position (level number - 1).
    const std::string position = std::to_string(ActiveScene().buildIndex() - 1);
    // False only when level 1 is requested while the active level skips the map; the hint and
    // photo offers then stay unused for another time.
    const bool mapAhead = levelNum != 1 || !IsSkipMap();
    // Once position and key match, this block returns either way, so a photo offer at the same
    // position has to wait until the hint offer's key is stored.
    if (position == tag(TAGsManager::feature_ScenesWithHintDialog) &&
        !PlayerPrefs::HasKey("isInstantHintBonusShown")) {
        const bool fastHint = kivoPlayer && kivoPlayer->GetFeature(KivoPlayer::FeatureId_FastHint);
        if (fastHint || GameObject::Find("InstantHintBonusDialog") || !mapAhead) return false;
        return OpenOfferDialog("InstantHintBonusDialog", "isInstantHintBonusShown",
                               "OpenInstantHintBonusDialog");
    }
    if (position == tag(TAGsManager::feature_ScenesWithPhotoHintDialog) &&
        !PlayerPrefs::HasKey("isPhotoHintBonusShown")) {
        if (GameObject::Find("PhotoHintBonusDialog") || !mapAhead) return false;
        return OpenOfferDialog("PhotoHintBonusDialog", "isPhotoHintBonusShown", "OpenPhotoHintBonusDialog");
    }
    if (HelpFunctions::IsLoadingScreen() && !PlayerPrefs::HasKey("isLastDialogShown") &&
        !GameObject::Find("LastDialog"))
        return OpenOfferDialog("LastDialog", "isLastDialogShown", "OpenLastDialog");
    return false;
}

// The load -------------------------------------------------------------------------------------

void AppController::ShowActivityIndicator() {
    // The scene's own indicator comes first; the menu's is tried only in the menu, and with
    // neither the load goes on without one.
    if (auto* panel = engine::FindService<SceneActivityIndicator>()) {
        panel->ShowActivityIndicator();
        return;
    }
    if (!HelpFunctions::IsMenu()) return;
    if (auto* menu = engine::FindService<MenuActivityIndicator>()) menu->ShowActivityIndicator();
}

engine::Routine AppController::SafeApplicationLoadLevel(int levelNum) {
    ShowActivityIndicator();
    // A moment for the indicator to be seen before the old scene goes.
    co_await engine::Wait(0.1f);
    KivoUtils::KivoDebugWarning("KIVO AppController : SafeApplicationLoadLevel" + std::to_string(levelNum));
    // Decided after the wait, so the route step and stored progress are read as they stand just
    // before the load.
    LoadTarget target = DecideLoadTarget(levelNum);
    auto& scenes = engine::SceneManager::Get();
    auto load =
        target.name.empty() ? scenes.LoadSceneAsync(target.index) : scenes.LoadSceneAsync(target.name);
    // Another load asked for meanwhile replaces this one; either way the request is over
    // once nothing is loading any more.
    while (!load->isDone() && engine::SceneManager::Get().isLoading())
        co_await engine::NextFrame();
    // Lowered only here on this path, so MoveToLevel ignores requests during the wait and the
    // load.
    loadSceneInProgress = false;
}

// Level 2 is the first location, hence the shift by 2. With 12 scenes, levels 2 to 10 can have a
// script; the others are turned away before the map is read.
bool AppController::HasScript(int levelNum) const {
    if (!xmlGamemap.loaded() || levelNum <= 1 || levelNum >= SceneCount() - 1) return false;
    auto location = xmlGamemap.LocationAt(levelNum - 2);
    if (!engine::xml::HasAttr(location, "script")) return false;
    Debuger::Log("KIVO AppController : SafeApplicationLoadLevel - script " +
                 engine::xml::Attr(location, "script"));
    return true;
}

// Can only add a reason for the loading screen: a true hasScript is never turned into false.
bool AppController::PrescriptApplies(int levelNum, bool hasScript) {
    if (!hasRoute || levelNum <= 1 || levelNum >= SceneCount() - 1) return hasScript;
    const std::string location = GetLevelNameByIndex(levelToLoad - 1).value_or("");
    LevelFile file;
    // A level file that does not read simply has no pre-script step.
    if (location.empty() || !file.Load(location, ReportChannel::Development)) return hasScript;
    const std::string onRoute = GetLocationOnRoute();
    // The pre-script belongs to the route's current location, so a visit to another one keeps the
    // plain answer.
    if (onRoute.empty() || levelToLoad != GetIndexByLevelName(onRoute) + 1) return hasScript;
    return hasScript || engine::xml::HasAttr(file.scene(), ("pre_script_" + CurrentStep()).c_str());
}

AppController::LoadTarget AppController::DecideLoadTarget(int levelNum) {
    const bool prescript = PrescriptApplies(levelNum, HasScript(levelNum));
    if (prescript && GameSettings::showPrescriptBeforeScene) {
        // The returned target names just LoadScreen, so the level really asked for is kept in the
        // stored progress.
        SetLastPlayedLevel(levelNum);
        return {-1, "LoadScreen"};
    }
    // The final script plays in the loading screen before anything else opens.
    if (hasRoute && CurrentStep() == Route::routeEnded && PlayerPrefs::GetInt("finalScriptShown", 0) != 1) {
        SetLastPlayedLevel(levelNum);
        return {-1, "LoadScreen"};
    }
    // Comes after both script checks, so a route that has ended shows its final script even when
    // level 1 is requested.
    if (levelNum == 1) return {1, ""};
    // Build indices start at 0: with 12 scenes, 5 loads index 5, while 12 lies past the last index
    // and leads to MainMenu unless it is the last played game level.
    if (levelNum == LastPlayedGameLevel() || levelNum != SceneCount()) return {levelNum, ""};
    Debuger::Log("This was last playable level");
    return {-1, "MainMenu"};
}

} // namespace game

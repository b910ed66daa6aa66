/*
 * Drives one location button on the map: it works out which location the button stands for,
 * whether it is open, how it looks, and what a press does. Start resolves number and name once,
 * and UpdateLevelState then derives everything visible from the stored progress and the route, so
 * it can be called again after progress changes. levelIsClosed is the shared result: the state
 * methods set it, the pictures follow it and OpenSelectedLevel obeys it. Without an AppController
 * the button still shows a state from stored values but starts nothing.
 */
#include "progress/select_level.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/interstitials.h"
#include "app/kivo_player.h"
#include "app/level_parameters.h"
#include "app/prefs_tools.h"
#include "app/route.h"
#include "progress/map_zoom.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/graphics/ui_field_codecs.h"
#include "engine/io/player_prefs.h"

#include <cctype>

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
// The map's own offset for the current location when there is no route: the player comes
// back to where they last played, shown a little closer than the map's start.
constexpr float noRouteCentreFactor = 1.5f;

// Gives null both for an unset reference and for an object without the component, so callers need
// one check.
template <class C> C* ComponentOf(const engine::Ref<GameObject>& object) {
    return object ? object->GetComponent<C>() : nullptr;
}
} // namespace

void SelectLevel::Describe(engine::Fields<SelectLevel>& f) {
    f.field("currentLevelName", &SelectLevel::currentLevelName)
        .field("currentLevelNumber", &SelectLevel::currentLevelNumber)
        .field("levelIsHidden", &SelectLevel::levelIsHidden)
        .field("levelInBunch", &SelectLevel::levelInBunch)
        .field("whiteBackground", &SelectLevel::whiteBackground)
        .field("backImage", &SelectLevel::backImage)
        .field("lockImage", &SelectLevel::lockImage)
        .field("starsImage", &SelectLevel::starsImage)
        .field("countText", &SelectLevel::countText)
        .field("oneStar", &SelectLevel::oneStar)
        .field("twoStar", &SelectLevel::twoStar)
        .field("threeStar", &SelectLevel::threeStar)
        .field("unlockedSprite", &SelectLevel::unlockedSprite)
        .field("isScrollMap", &SelectLevel::isScrollMap)
        .method("UpdateLevelState", &SelectLevel::UpdateLevelState)
        .method("OpenSelectedLevel", &SelectLevel::OpenSelectedLevel);
}

// "Level12Button" loses both words and gives 12; "LevelButton" or "Level12Button (1)" gives -1.
// The limit of six characters keeps std::stoi within the range of an int.
int SelectLevel::NumberFromName(const std::string& objectName) {
    std::string rest = objectName;
    for (const std::string word : {"Level", "Button"})
        if (auto at = rest.find(word); at != std::string::npos) rest.erase(at, word.size());
    if (rest.empty() || rest.size() > 6) return -1;
    for (char c : rest)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stoi(rest);
}

// A name already set wins over the number. Otherwise the number comes from the field, or from the
// object's name when the field is -1, and is looked up in the application object. Numbers start at
// 1; anything lower, or no application object, gives an empty name.
std::string SelectLevel::LocationName() const {
    if (!currentLevelName.empty()) return currentLevelName;
    auto* app = AppController::Instance.Get();
    const int number = currentLevelNumber != -1 ? currentLevelNumber : NumberFromName(gameObject()->name());
    if (!app || number < 1) return "";
    return app->GetLevelNameByIndex(number).value_or("");
}

// A maximum of -1 means there is no count to show; otherwise 3 played of 15 reads "3/15".
std::string SelectLevel::CountText(int played, int maxPlayed) {
    if (maxPlayed == -1) return "";
    return std::to_string(played) + "/" + std::to_string(maxPlayed);
}

void SelectLevel::Start() {
    // Remembered before the first update, because SetLevelClosed overwrites levelIsHidden and
    // needs the scene's own setting to start from.
    levelIsHiddenDefault = levelIsHidden;
    TakeNumberAndName();
    started_ = true;
    UpdateLevelState();
}

void SelectLevel::TakeNumberAndName() {
    if (currentLevelNumber == -1) {
        currentLevelNumber = NumberFromName(gameObject()->name());
        if (currentLevelNumber == -1)
            Debuger::LogError("VORTANE SelectLevel : the button \"" + gameObject()->name() +
                              "\" has no number: name it Level<N>Button or set currentLevelNumber");
    }
    currentLevelName = LocationName();
    if (currentLevelName.empty() && currentLevelNumber != -1)
        Debuger::LogError("VORTANE SelectLevel : the game map has no location " +
                          std::to_string(currentLevelNumber) + " for the button \"" + gameObject()->name() +
                          "\"");
    // The scene index is one above the location number: location 4 has index 5. Stars, counts and
    // MoveToLevel use the index, names and the MaxPlayedLevel comparison use the number.
    sceneLevelIndex = currentLevelNumber + 1;
}

// ChangeClosedState has to run before SetLevelClosed, which reads levelIsClosed and may override
// it with the stored "showOnMap" value.
void SelectLevel::UpdateLevelState() {
    if (!started_) return; // Start computes it once the button exists
    auto* app = AppController::Instance.Get();
    ChangeClosedState(app);
    SetActiveLevelPointer(app);
    SetLevelClosed();
    SetLevelStarsAndCount(app);
}

// openAllLevels can be switched on while the map is showing, so it is polled. Once the button is
// open the check on levelIsClosed ends the work until something closes it again.
void SelectLevel::Update() {
    auto* app = AppController::Instance.Get();
    if (!app || !app->openAllLevels || !levelIsClosed) return;
    levelIsClosed = false;
    SetLevelClosed();
}

// Any one reason is enough to open the location. A star count of 0 already counts, since only a
// negative one means no result. With a route, its current location and a purchase of every
// location also open it. Without one, a highest played level of 5 opens numbers up to 4, and
// location 1, with index 2, is open from the start.
void SelectLevel::ChangeClosedState(AppController* app) {
    const bool hasStars = HelpFunctions::GetStarsForLevel(sceneLevelIndex) >= 0;
    bool open = hasStars;
    if (app && app->hasRoute) {
        open = open || (!currentLevelName.empty() && app->GetLocationOnRoute() == currentLevelName);
        // Without this a route would keep closed what the player paid to open.
        open = open || app->EveryLocationBought();
    } else {
        const int maxPlayed = app ? app->MaxPlayedLevel() : PlayerPrefs::GetInt("MaxPlayedLevel", 0);
        open = open || currentLevelNumber < maxPlayed || sceneLevelIndex < 3;
    }
    // The location's own unlock flag holds with and without a route, and is read only when nothing
    // else opened it.
    if (!open) open = PlayerPrefs::GetInt("location_" + currentLevelName + "_unlocked", 0) == 1;
    levelIsClosed = !open;
}

// The route decides while its current step is known. With no route, an ended one or an unknown
// step, the last played location is marked instead, but isCurrentRouteLevel stays false, which
// OpenSelectedLevel relies on to tell a replay.
void SelectLevel::SetActiveLevelPointer(AppController* app) {
    isCurrentRouteLevel = false;
    if (!app) return;
    const std::string step = app->hasRoute ? app->CurrentStep() : "";
    const Route* point = step.empty() || step == Route::routeEnded ? nullptr : app->GetRouteByStep(step);
    bool current = false;
    if (point) {
        current = point->location() == currentLevelName;
        isCurrentRouteLevel = current;
    } else {
        current = sceneLevelIndex == app->LastPlayedGameLevel();
    }
    if (whiteBackground) whiteBackground->SetActive(current);
    // Only the marked button may move the map; otherwise each button would pull it to itself in
    // turn.
    if (!current || isScrollMap) return;
    // After the route's end, or with a stored step the route does not know, the map stays.
    if (point)
        CentreMapHere(-1);
    else if (!app->hasRoute)
        CentreMapHere(noRouteCentreFactor);
}

// A negative factor means the map's present scale, which brings the button to the middle as far as
// the edges allow. A button outside a MapZoom moves nothing.
void SelectLevel::CentreMapHere(float factor) {
    auto* zoom = gameObject()->GetComponentInParent<MapZoom>();
    if (!zoom) return;
    zoom->CentreOn(zoom->MapPoint(*gameObject()->rectTransform()), factor < 0 ? zoom->currentScale : factor);
}

void SelectLevel::SetLevelClosed() {
    // Starts again from the scene's setting, so a "showOnMap" value that has since been removed
    // leaves no trace. "true" both shows and opens the location; "false" only hides it and leaves
    // levelIsClosed as computed.
    levelIsHidden = levelIsHiddenDefault;
    const std::string shown = PlayerPrefs::GetString("showOnMap" + currentLevelName, "");
    if (shown == "true") {
        levelIsClosed = false;
        levelIsHidden = false;
    } else if (shown == "false") {
        levelIsHidden = true;
    }
    if (unlockedSprite && !levelIsClosed) {
        auto* picture =
            lockImage ? ComponentOf<engine::Image>(lockImage) : ComponentOf<engine::Image>(backImage);
        if (picture) picture->sprite = unlockedSprite;
    }
    // On a scroll map the button is not switched on or off by the hidden state.
    if (!isScrollMap) gameObject()->SetActive(!levelIsHidden);
    if (lockImage) lockImage->SetActive(levelIsClosed);
    // Comes last so that it wins over the line that may have activated the button above.
    if (levelInBunch) gameObject()->SetActive(false);
}

void SelectLevel::SetLevelStarsAndCount(AppController* app) {
    if (auto* stars = ComponentOf<engine::Image>(starsImage)) {
        const LevelParameters p =
            app ? app->GetLevelParameters(currentLevelName) : LevelParameters::Placeholder();
        const int earned = HelpFunctions::GetStarsForLevel(sceneLevelIndex);
        // Both values must match for the location to count as unscored; its stars then stay hidden
        // even if some are stored.
        const bool unscored = p.ItemScore() == -1 && p.BaseTime() == 20;
        const bool hide = !oneStar || !twoStar || !threeStar || unscored || earned <= 0;
        starsImage->SetActive(!hide);
        // Reached only with at least one star, so whatever is neither 1 nor 2 shows the three-star
        // picture.
        if (!hide) stars->sprite = earned == 1 ? oneStar : earned == 2 ? twoStar : threeStar;
    }
    if (countText && countText->activeSelf())
        if (auto* text = countText->GetComponent<engine::Text>())
            text->text = CountText(HelpFunctions::GetPlayedItemsCountForLevel(sceneLevelIndex),
                                   HelpFunctions::GetMaxPlayedItemsCountForLevel(sceneLevelIndex));
}

// A closed location is remembered and answered with a dialog, an open one is started. The closed
// branch comes before the check for the application object, so the location is stored even without
// one.
void SelectLevel::OpenSelectedLevel() {
    auto* app = AppController::Instance.Get();
    if (auto* audio = app ? app->GetAudioManager() : nullptr) audio->PlayMenuButton();
    Interstitials::ShowSoon();
    if (levelIsClosed) {
        Debuger::Log("KIVO SelectLevel : 关卡未解锁");
        Debuger::Log("当前关卡的index:" + std::to_string(sceneLevelIndex) + "   当前关卡名称：" +
                     currentLevelName);
        // Kept so that a rewarded video can start this location on trial.
        PrefsTools::SceneLevelIndex() = sceneLevelIndex;
        PrefsTools::CurrentLevelName() = currentLevelName;
        if (app) app->DisplayDialog("level_locked", "step_by_step_msg");
        return;
    }
    if (!app) {
        Debuger::LogWarning("VORTANE SelectLevel : no application object; " + currentLevelName +
                            " is not started");
        return;
    }
    app->MoveToLevel(sceneLevelIndex, false, currentLevelName, false);
    if (app->kivoPlayer) app->kivoPlayer->SetFeaturePreviewHint(3);
    // A location counts as replayed when its "FindGame" key exists, except when it is the route's
    // current one: going there is progress along the route even if it was played before.
    if (PlayerPrefs::HasKey("FindGame" + currentLevelName) && !isCurrentRouteLevel) {
        const engine::Scene& scene = engine::SceneManager::Get().GetActiveScene();
        AnalyticsManager::LogEvent(
            "ReplayLevel",
            {{"LevelName", scene.name()}, {"LevelIndex", scene.buildIndex()}, {"From", "Map LevelClick"}});
    }
    PlayerPrefs::Save();
}

} // namespace game

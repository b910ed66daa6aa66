/*
 * Plays a script made of animated elements, lets a tap move it on, and decides where the game goes
 * when it is over. StartAllAnimations starts the elements and a timer, and Update accepts taps
 * once that timer has run out. CheckForEndOfAllAnimations starts EndRoutine when every element has
 * ended, and that routine branches on the kind of scene. LoadAsync sets a flag that keeps an end
 * starting later from choosing a second destination. In the pre-menu the controller also counts
 * starts to decide when the promotion panel opens.
 */
#include "scripts/load_scene_animation_controller.h"

#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "app/event_manager.h"
#include "app/help_functions.h"
#include "app/tags_manager.h"
#include "objects/animated_item_controller.h"
#include "rules/game_play_manager.h"
#include "scripts/letterbox.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/events/input_state.h"
#include "engine/io/player_prefs.h"
#include "engine/io/xml.h"

#include <algorithm>
#include <cctype>

namespace game {

using engine::PlayerPrefs;

namespace {
// Null for an empty reference and for an object without the controller; the loops over
// activeElements skip both.
AnimatedItemController* AnimationOf(const engine::Ref<engine::GameObject>& element) {
    return element ? element->GetComponent<AnimatedItemController>() : nullptr;
}

std::string Lower(std::string text) {
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The active location's level parameters give its items a score.
bool ItemsScore() {
    AppController* app = AppController::Instance.Get();
    if (!app) return false;
    return app->GetLevelParameters(engine::SceneManager::Get().GetActiveScene().name()).ItemScore() > 0;
}
} // namespace

void LoadSceneAnimationController::Describe(engine::Fields<LoadSceneAnimationController>& f) {
    f.field("activityIndicator", &LoadSceneAnimationController::activityIndicator)
        .field("crossPromoPanel", &LoadSceneAnimationController::crossPromoPanel)
        .field("scriptName", &LoadSceneAnimationController::scriptName)
        .field("moveNext", &LoadSceneAnimationController::moveNext)
        .method("StartAllAnimations", &LoadSceneAnimationController::StartAllAnimations)
        .method("StopAllWaitings", &LoadSceneAnimationController::StopAllWaitings);
}

void LoadSceneAnimationController::Awake() {
    EventManager::Instance().RegisterClientEventListener(ClientEventType::StartGame, this);
    listening_ = true;
}

void LoadSceneAnimationController::OnDestroy() {
    // HasInstance is asked first so that teardown does not reach for an event manager that is
    // already gone.
    if (listening_ && EventManager::HasInstance())
        EventManager::Instance().UnRegisterClientEventListener(ClientEventType::StartGame, this);
    listening_ = false;
}

void LoadSceneAnimationController::Start() {
    CheckStartCrossPromo();
}

// Counts pre-menu starts and opens the panel when the count reaches the configured interval. With
// an interval of 3, the starts that find 0, 1 and 2 raise the count; the fourth finds 3, opens the
// panel and sets it back to 0.
void LoadSceneAnimationController::CheckStartCrossPromo() {
    if (!HelpFunctions::IsPreMenu()) return;
    AppController* app = AppController::Instance.Get();
    TAGsManager* tags = app ? app->GetTAGsManager() : nullptr;
    const int sessions = PlayerPrefs::GetInt(sessionsKey, 0);
    if (crossPromoPanel && tags) {
        const bool promo = Lower(tags->getTAGsValue(TAGsManager::showPromo).value_or("")) == "true";
        const auto every = engine::xml::ParseDecimalInteger(
            tags->getTAGsValue(TAGsManager::feature_OpensBetweenStartCrossPromo).value_or(""));
        // A missing or non-integer interval leaves the optional empty, so the panel stays closed.
        // An interval of 0 opens it on each start while the promotion is on.
        if (promo && every && sessions >= *every) {
            PlayerPrefs::SetInt(sessionsKey, 0);
            crossPromoPanel->SetActive(true);
            PlayerPrefs::Save();
            return;
        }
    }
    // The count also grows while the promotion is off or the panel is missing, so switching the
    // promotion on later can open the panel at the very next start.
    PlayerPrefs::SetInt(sessionsKey, sessions + 1);
    PlayerPrefs::Save();
}

// Playing ---------------------------------------------------------------------------------------

void LoadSceneAnimationController::StartAllAnimations() {
    // A script built again (the first start's second script) plays on with the first.
    isAnimationEnded = false;
    isSkipable = false;
    // A timer left from an earlier start would make the new script skippable too soon.
    if (skipDelay_.IsRunning()) StopRoutine(skipDelay_);
    skipDelay_ = StartRoutine(SkipDelay());
    for (const auto& element : activeElements) {
        AnimatedItemController* animation = AnimationOf(element);
        if (!animation) continue;
        animation->PlayCurrentKeypoint();
        if (!animation->animationSpritesList.empty()) animation->PlayFrames();
    }
}

// Works in two stages: one frame after the start it blocks clicks on the scene, and only after the
// further delay does it let a tap advance the script.
engine::Routine LoadSceneAnimationController::SkipDelay() {
    co_await engine::NextFrame();
    // The script covers the scene: taps go to the script, not to the search under it.
    HelpFunctions::IgnoreClicking(true);
    co_await engine::Wait(skipDelaySeconds);
    isSkipable = true;
}

void LoadSceneAnimationController::Update() {
    // Returns before moveNext is looked at, so a request made during the delay is kept and takes
    // effect on the first update after it.
    if (!isSkipable) return;
    if (!moveNext && !engine::InputState::Current().GetButtonDown("Fire1")) return;
    Debuger::Log("We move to next screen");
    moveNext = false;
    // One tap advances all the elements together, not just the one in front.
    for (const auto& element : activeElements)
        if (AnimatedItemController* animation = AnimationOf(element)) animation->NextKeypoint();
}

void LoadSceneAnimationController::StopAllWaitings() {
    for (const auto& element : activeElements)
        if (AnimatedItemController* animation = AnimationOf(element)) animation->StopWaiting();
}

// An element without a controller counts as ended, and so does an empty list; otherwise a plain
// object among the elements would hold the script open forever.
bool LoadSceneAnimationController::AllEnded() const {
    return std::all_of(activeElements.begin(), activeElements.end(), [](const auto& element) {
        const AnimatedItemController* animation = AnimationOf(element);
        return !animation || animation->isEnded;
    });
}

void LoadSceneAnimationController::CheckForEndOfAllAnimations() {
    // Two objects ending in the same frame start one end, not two.
    if (isAnimationEnded || !AllEnded()) return;
    // Set before the routine starts, because the routine spans several frames in which this check
    // may be called again. StartAllAnimations clears it for the next script.
    isAnimationEnded = true;
    StartRoutine(EndRoutine());
}

// The end ---------------------------------------------------------------------------------------

engine::Routine LoadSceneAnimationController::EndRoutine() {
    // When a scene load has already been requested, that load decides where the game goes and the
    // end has nothing left to do.
    if (loadSceneInProgress) co_return;
    Debuger::Log("LoadSceneAnimationController : the script has ended");
    if (HelpFunctions::IsPreMenu() || HelpFunctions::IsLoadingScreen()) Debuger::Log("显示加载UI");
    co_await engine::NextFrame();
    if (engine::GameObject* zoomInfo = engine::GameObject::Find("ZoomInfoPanel")) {
        // Only the presence of the key matters, not its value.
        if (PlayerPrefs::HasKey("zoomInfoPanelWasShown")) zoomInfo->SetActive(false);
    }
    co_await engine::NextFrame();
    // The first matching kind of scene wins. A scene that is none of the four goes to level 1,
    // provided the application object exists.
    if (HelpFunctions::IsPreMenu())
        EndInPreMenu();
    else if (HelpFunctions::IsMenu())
        EndOverScene(false);
    else if (HelpFunctions::IsPlayLevel())
        EndOverScene(true);
    else if (HelpFunctions::IsLoadingScreen())
        EndInLoadingScreen();
    else if (AppController* app = AppController::Instance.Get())
        app->MoveToLevel(1, false, "", false);
}

void LoadSceneAnimationController::EndInPreMenu() {
    AppController* app = AppController::Instance.Get();
    if (app && app->IsSkipMap()) {
        // A last played level of 0, 1 or 2 leads to level 2; a later one, such as 5, is opened
        // again as it is.
        if (app->LastPlayedLevel() < 3) {
            app->SetLastPlayedLevel(2);
            Debuger::Log("Load first level");
        }
        app->MoveToLevel(app->LastPlayedLevel(), false, app->GetLocationOnRoute(), false);
    } else {
        // The start button (StartGame) opens the map.
        Debuger::Log("开始异步加载菜单场景....");
    }
    PlayerPrefs::Save();
}

// Shared by the menu and the play level; only the latter has borders to hide and play to resume.
// The rules hear of the end while the panel is still active, and hiding comes last because it can
// deactivate this very object.
void LoadSceneAnimationController::EndOverScene(bool playScene) {
    if (playScene) Letterbox::Show(gameObject(), false);
    RaiseScriptFinished();
    if (playScene) {
        // Clicks blocked since the start of the script are let through here only in a location
        // whose items give a score.
        if (ItemsScore()) HelpFunctions::IgnoreClicking(false);
        HelpFunctions::SetPrescriptEnd();
        HelpFunctions::PauseGame(false);
    }
    HidePanel();
}

void LoadSceneAnimationController::EndInLoadingScreen() {
    AppController* app = AppController::Instance.Get();
    if (!app) return;
    const int self = engine::SceneManager::Get().GetActiveScene().buildIndex();
    // With a route, a location is due until the route has ended. Without one, it is due unless the
    // level to load is this loading screen itself.
    const bool due = app->hasRoute ? app->CurrentStep() != Route::routeEnded : app->levelToLoad != self;
    if (due) {
        // Opened with no location to load (directly, from the command line) it has nowhere to go.
        if (app->levelToLoad >= 2 && app->levelToLoad < self)
            LoadAsync(app->levelToLoad);
        else
            Debuger::Log("LoadSceneAnimationController : no location to load from the loading screen");
        return;
    }
    // The final script has played: the story is over and the map's music comes back.
    AudioManager* audio = app->GetAudioManager();
    auto menuMusic = app->GetMenuBackgroundMusic();
    auto playing = audio ? audio->CurrentMusic() : nullptr;
    // Compared by name, so menu music that is already playing is not started over.
    if (audio && menuMusic && (!playing || playing->name() != menuMusic->name()))
        audio->ChangeMusic(menuMusic, 1);
    app->MoveToLevel(1, false, "", false);
}

void LoadSceneAnimationController::RaiseScriptFinished() {
    GamePlayManager* rules = GamePlayManager::Instance.Get();
    if (!rules) return;
    // A script without a name is reported under defaultScriptName, so rules can still match its
    // end.
    rules->RiseEvent(Rule::EventType::ET_didScriptFinished, engine::SceneManager::Get().GetActiveScene(),
                     scriptName.empty() ? defaultScriptName : scriptName);
}

// Hides the parent when there is one, which takes everything else under that parent with it; a
// controller at the root hides its own object.
void LoadSceneAnimationController::HidePanel() {
    engine::GameObject* panel = gameObject()->parent();
    (panel ? panel : gameObject())->SetActive(false);
}

void LoadSceneAnimationController::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
    if (type != ClientEventType::StartGame) return;
    // The indicator is optional: without it a warning is logged and the load still goes ahead.
    if (activityIndicator)
        activityIndicator->SetActive(true);
    else
        Debuger::LogWarning("LoadSceneAnimationController : StartGame - no activity indicator to show");
    LoadAsync(1);
}

void LoadSceneAnimationController::LoadAsync(int sceneIndex) {
    Debuger::Log("加载场景：" + std::to_string(sceneIndex));
    // Set before the request, so that an EndRoutine starting while the load is under way stops at
    // its first check.
    loadSceneInProgress = true;
    // The new scene replaces this one when it is ready; nothing here waits for it.
    engine::SceneManager::Get().LoadSceneAsync(sceneIndex);
}

} // namespace game

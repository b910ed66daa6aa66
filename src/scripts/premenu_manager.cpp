/*
 * Runs the splash as timed routines that all end in one scene change. Start either hands over to
 * the cross-promotion panel or begins two waits, one that turns taps on and one that loads. A tap
 * seen in Update and the end of the load wait both go through LoadNextScene, which leaving_ lets
 * through once. loadTimer_ holds the load wait so that SetReadyToSkip can begin it afresh, and the
 * count of starts is kept in PlayerPrefs between runs.
 */
#include "scripts/premenu_manager.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/tags_manager.h"
#include "scripts/load_scene_animation_controller.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/events/input_state.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"

#include <algorithm>
#include <cctype>

namespace game {

using engine::PlayerPrefs;

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, and a plain char may be negative for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A missing application object, a missing tags manager and a tag without a value all read as "",
// so callers have one case to handle.
std::string Tag(const std::string& key) {
    auto* app = AppController::Instance.Get();
    auto* tags = app ? app->GetTAGsManager() : nullptr;
    if (!tags) return "";
    return tags->getTAGsValue(key).value_or("");
}

// A whole number from a tag; an unreadable one counts as 0 (the promotion is then due at
// every start rather than never).
int TagNumber(const std::string& key) {
    const std::string text = Tag(key);
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        // stoi stops at the first character it can't use: "3x" gives 3 with used at 1 of 2, so it
        // counts as 0. An empty text, a word or a number too large for int throws and also ends as
        // 0.
        return used == text.size() ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

void PremenuManager::Describe(engine::Fields<PremenuManager>& f) {
    f.field("activityIndicator", &PremenuManager::activityIndicator)
        .field("frontImage", &PremenuManager::frontImage)
        .field("frontBackground", &PremenuManager::frontBackground)
        .field("storyText", &PremenuManager::storyText)
        .field("crossPromoPanel", &PremenuManager::crossPromoPanel)
        .field("startScript", &PremenuManager::startScript)
        .field("alpha", &PremenuManager::alpha)
        .field("scale", &PremenuManager::scale)
        .field("press", &PremenuManager::press)
        .field("readyToSkip", &PremenuManager::readyToSkip)
        .method("SetReadyToSkip", &PremenuManager::SetReadyToSkip);
}

void PremenuManager::Start() {
    ShowTapNotice(false);
    if (startScript) {
        StartRoutine(AcceptTapsAfter(secondsBeforeTaps));
        StartLoadTimer();
        return;
    }
    // While the panel is up neither wait runs and this start is not counted; the load wait begins
    // when SetReadyToSkip is called.
    if (ShowCrossPromoIfDue()) return;
    PlayerPrefs::SetInt(sessionsKey, PlayerPrefs::GetInt(sessionsKey, 0) + 1);
    PlayerPrefs::Save();
    StartRoutine(AcceptTapsAfter(secondsBeforeTaps));
    StartLoadTimer();
}

bool PremenuManager::ShowCrossPromoIfDue() {
    if (!crossPromoPanel || Lower(Tag(TAGsManager::showPromo)) != "true") return false;
    // With a tag of 3, the starts that find 0, 1 and 2 go on to the splash and add one each; the
    // next finds 3, shows the panel and sets the count back to 0.
    if (PlayerPrefs::GetInt(sessionsKey, 0) < TagNumber(TAGsManager::feature_OpensBetweenStartCrossPromo))
        return false;
    PlayerPrefs::SetInt(sessionsKey, 0);
    PlayerPrefs::Save();
    crossPromoPanel->SetActive(true);
    return true;
}

void PremenuManager::Update() {
    if (!readyToSkip || press || !engine::InputState::Current().GetButtonDown("Fire1")) return;
    press = true;
    LoadNextScene();
}

void PremenuManager::SetReadyToSkip(bool value) {
    readyToSkip = value;
    ShowTapNotice(value);
    // The wait restarts for false as well, so the next scene still loads by itself when taps are
    // turned off.
    StartLoadTimer();
}

void PremenuManager::ShowTapNotice(bool shown) {
    if (storyText) storyText->gameObject()->SetActive(shown);
}

void PremenuManager::StartLoadTimer() {
    // The old wait has to go first: left running, it would load the scene before the restarted one
    // is over.
    if (loadTimer_) StopRoutine(loadTimer_);
    loadTimer_ = StartRoutine(startScript ? LoadAfterScript() : LoadAfter(secondsBeforeLoad));
}

engine::Routine PremenuManager::AcceptTapsAfter(float seconds) {
    co_await engine::Wait(seconds);
    readyToSkip = true;
    ShowTapNotice(true);
}

engine::Routine PremenuManager::LoadAfter(float seconds) {
    co_await engine::Wait(seconds);
    LoadNextScene();
}

engine::Routine PremenuManager::LoadAfterScript() {
    // A start script that could not be built hides its panel: the splash goes on.
    while (startScript && !startScript->isAnimationEnded && startScript->gameObject()->activeInHierarchy())
        co_await engine::NextFrame();
    LoadNextScene();
}

void PremenuManager::LoadNextScene() {
    // A tap and the end of the wait can both arrive here; the second is dropped, so the scene is
    // asked for once.
    if (leaving_) return;
    leaving_ = true;
    if (loadTimer_) StopRoutine(loadTimer_);
    StartRoutine(LoadNextSceneRoutine());
}

engine::Routine PremenuManager::LoadNextSceneRoutine() {
    ShowTapNotice(false);
    if (activityIndicator) activityIndicator->SetActive(true);
    co_await engine::Wait(indicatorSeconds);
    auto* app = AppController::Instance.Get();
    // leaving_ stays true here, so neither a later tap nor a new wait tries again.
    if (!app) {
        Debuger::LogWarning("PremenuManager : no application object; the splash stays");
        co_return;
    }
    // The first location on a fresh store: the splash never leads back to the menus.
    if (app->LastPlayedLevel() <= 1) app->SetLastPlayedLevel(2);
    app->MoveToLevel(app->LastPlayedLevel(), false, "", false);
}

void PremenuManager::OnDestroy() {
    if (leaving_) return;
    Debuger::Log("PremenuManager : OnApplicationQuit");
    StopAllRoutines();
}

} // namespace game

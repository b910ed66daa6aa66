/*
 * Shows the story text for the target scene and starts two timers: one opens the window for taps,
 * the other loads the target by itself. The first tap in that window stops both timers and loads
 * at once, so the timed load does not follow the tap's. Both ways read the target when they load,
 * not in Start, and both treat a target equal to the active scene's index as a way out to the map.
 */
#include "scripts/load_screen_controller.h"

#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/help_functions.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/events/input_state.h"
#include "engine/graphics/text.h"

namespace game {

namespace {
// Gives 0 when there is no app controller, so callers need no null check of their own.
int LevelToLoad() {
    AppController* app = AppController::Instance.Get();
    return app ? app->levelToLoad : 0;
}
int ActiveIndex() {
    return engine::SceneManager::Get().GetActiveScene().buildIndex();
}
} // namespace

void LoadScreenController::Describe(engine::Fields<LoadScreenController>& f) {
    f.field("image", &LoadScreenController::image)
        .field("storyText", &LoadScreenController::storyText)
        .field("activityIndicator", &LoadScreenController::activityIndicator)
        .field("textScript", &LoadScreenController::textScript);
}

// The build's last scene already gets the end message. With 10 scenes, level 5 gives 6 < 10 and
// "Level3text", while level 9 gives 10 < 10, which fails.
std::string LoadScreenController::StoryKey(int levelToLoad, int sceneCount) {
    if (levelToLoad + 1 < sceneCount) return "Level" + std::to_string(levelToLoad - 2) + "text";
    return "common_message_end";
}

void LoadScreenController::Start() {
    const std::string key = StoryKey(LevelToLoad(), engine::SceneManager::Get().sceneCountInBuildSettings());
    if (textScript) textScript->text = HelpFunctions::GetText(key, "");
    skipTimer_ = StartRoutine(AcceptTapsAfter(secondsBeforeTaps));
    openTimer_ = StartRoutine(OpenAfter(secondsBeforeLoad));
}

engine::Routine LoadScreenController::AcceptTapsAfter(float seconds) {
    co_await engine::Wait(seconds);
    readyToSkip = true;
}

engine::Routine LoadScreenController::OpenAfter(float seconds) {
    co_await engine::Wait(seconds);
    ShowIndicator();
    // The short wait leaves time for the indicator to be drawn before loading begins.
    co_await engine::Wait(indicatorSeconds);
    const int level = LevelToLoad();
    auto& scenes = engine::SceneManager::Get();
    if (level == ActiveIndex())
        scenes.LoadSceneAsync("MainMenu");
    else
        scenes.LoadSceneAsync(level);
}

void LoadScreenController::Update() {
    if (!readyToSkip || !engine::InputState::Current().GetButtonDown("Fire1")) return;
    press = true;
    // Cleared at once so that a second tap cannot start a second load.
    readyToSkip = false;
    if (auto* click = GetComponent<engine::AudioSource>()) {
        AppController* app = AppController::Instance.Get();
        AudioManager* audio = app ? app->GetAudioManager() : nullptr;
        click->SetVolume(audio ? audio->soundVolume : 1);
        click->Play();
    }
    StopRoutine(skipTimer_);
    // A tap during the indicator's short wait also cancels the timed load here.
    StopRoutine(openTimer_);
    ShowIndicator();
    LoadTarget();
}

void LoadScreenController::LoadTarget() {
    const int level = LevelToLoad();
    if (level == ActiveIndex()) {
        if (AppController* app = AppController::Instance.Get()) app->MoveToLevel(1, false, "", false);
        return;
    }
    engine::SceneManager::Get().LoadSceneAsync(level);
}

void LoadScreenController::ShowIndicator() {
    if (activityIndicator) activityIndicator->SetActive(true);
}

} // namespace game

/*
 * Works out from stored progress whether a reward is locked or earned, dresses it to match, and
 * restarts its location on a press. OnEnable writes the time limit at once and leaves Refresh to a
 * routine one frame later; Refresh applies the lock first, then the earned look. The location's
 * name comes from the enclosing row and is looked up again when needed, not kept. currentType
 * drives the test, the indicator image and its sprite through three separate switches, so a new
 * kind needs a case in all of them.
 */
#include "progress/stand_item_controller.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/kivo_player.h"
#include "progress/stand_progress.h"
#include "progress/stand_row_manager.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/graphics/image.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/text.h"
#include "engine/graphics/ui_field_codecs.h"
#include "engine/io/player_prefs.h"
#include "engine/widgets/button.h"

namespace game {

using engine::PlayerPrefs;

void StandItemController::Describe(engine::Fields<StandItemController>& f) {
    f.field("currentType", &StandItemController::currentType)
        .field("CompletedItemSprite", &StandItemController::CompletedItemSprite)
        .field("ItemImage", &StandItemController::ItemImage)
        .field("CompletedFirstPassSprite", &StandItemController::CompletedFirstPassSprite)
        .field("CompletedSecondPassSprite", &StandItemController::CompletedSecondPassSprite)
        .field("CompletedStarsSprite", &StandItemController::CompletedStarsSprite)
        .field("CompletedClockSprite", &StandItemController::CompletedClockSprite)
        .field("FirstPass", &StandItemController::FirstPass)
        .field("SecondPass", &StandItemController::SecondPass)
        .field("StarsImage", &StandItemController::StarsImage)
        .field("ClockImage", &StandItemController::ClockImage)
        .field("TimerText", &StandItemController::TimerText)
        .field("LockImage", &StandItemController::LockImage)
        .field("Particle", &StandItemController::Particle)
        .field("time", &StandItemController::time)
        .method("LoadLevel", &StandItemController::LoadLevel)
        .method("LoadLevelWithTimer", &StandItemController::LoadLevelWithTimer)
        .method("TryShowParticles", &StandItemController::TryShowParticles);
}

void StandItemController::OnEnable() {
    ShowTimeLimit();
    StartRoutine(RefreshNextFrame());
}

engine::Routine StandItemController::RefreshNextFrame() {
    co_await engine::NextFrame();
    Refresh();
}

// Outside a row the name is empty, which IsEarned takes as not earned.
std::string StandItemController::LevelName() const {
    auto* row = gameObject()->GetComponentInParent<StandRowManager>();
    return row ? row->levelName : std::string();
}

void StandItemController::Refresh() {
    const std::string name = LevelName();
    // Without a LockImage the button's interactable state is left alone too, since ApplyLock sets
    // both.
    if (LockImage) ApplyLock(name);
    if (IsEarned()) ShowEarned();
}

void StandItemController::ApplyLock(const std::string& levelName) {
    const bool locked = StandProgress::IsLocked(levelName);
    if (auto* button = GetComponent<engine::Button>()) button->interactable = !locked;
    LockImage->SetActive(locked);
}

// "FindGame" plus the location's name holds a count of passes: 1 earns KindFirstPass alone, 2
// earns KindSecondPass as well. Stars and the in-time mark go by level number instead, so a
// location at map position 4 is level 5 and is looked up as "FindInTime5", where only the value 1
// counts.
bool StandItemController::IsEarned() const {
    const std::string name = LevelName();
    if (name.empty()) return false;
    const int passes = PlayerPrefs::GetInt("FindGame" + name, 0);
    const int level = StandProgress::LevelNumber(name);
    switch (currentType) {
    case KindFirstPass:
        return passes > 0;
    case KindSecondPass:
        return passes >= 2;
    case KindThreeStars:
        return HelpFunctions::GetStarsForLevel(level) == 3;
    case KindInTime:
        return PlayerPrefs::GetInt("FindInTime" + std::to_string(level), 0) == 1;
    default:
        return false;
    }
}

// Runs at every refresh of an earned reward, so each step must bear repeating: the sprites are
// assigned again and TryShowParticles checks its own record. An unset sprite leaves the present
// picture in place.
void StandItemController::ShowEarned() {
    TryShowParticles();
    engine::Image* picture = ItemImage ? ItemImage.Get() : GetComponent<engine::Image>();
    if (picture && CompletedItemSprite) picture->sprite = CompletedItemSprite;
    engine::Image* indicator = Indicator();
    engine::SpriteRef completed = CompletedIndicatorSprite();
    if (indicator && completed) indicator->sprite = completed;
}

engine::Image* StandItemController::Indicator() const {
    switch (currentType) {
    case KindFirstPass:
        return FirstPass.Get();
    case KindSecondPass:
        return SecondPass.Get();
    case KindThreeStars:
        return StarsImage.Get();
    case KindInTime:
        return ClockImage.Get();
    default:
        return nullptr;
    }
}

engine::SpriteRef StandItemController::CompletedIndicatorSprite() const {
    switch (currentType) {
    case KindFirstPass:
        return CompletedFirstPassSprite;
    case KindSecondPass:
        return CompletedSecondPassSprite;
    case KindThreeStars:
        return CompletedStarsSprite;
    case KindInTime:
        return CompletedClockSprite;
    default:
        return {};
    }
}

// The object's name is itself the store key, so rewards with equal names share one sparkle and a
// renamed object sparkles anew. With no Particle set nothing is recorded, and the sparkle stays
// due.
void StandItemController::TryShowParticles() {
    if (!Particle) return;
    const std::string key = gameObject()->name();
    if (PlayerPrefs::HasKey(key)) return;
    Particle->SetActive(true);
    // Recorded and saved before the emitter plays, so a sparkle cut short is not shown again.
    PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::Save();
    if (auto* emitter = Particle->GetComponent<engine::ParticleEmitter>()) {
        emitter->Play();
        StartRoutine(StopSparkleLater());
    }
}

engine::Routine StandItemController::StopSparkleLater() {
    co_await engine::Wait(sparkleSeconds);
    // Particle and its emitter are looked up afresh, as either may be gone after the wait.
    if (auto* emitter = Particle ? Particle->GetComponent<engine::ParticleEmitter>() : nullptr)
        emitter->Stop();
}

void StandItemController::ShowTimeLimit() {
    // The looked-up limit stays in time, so later openings and the timed start reuse it; a
    // positive value already set wins over the lookup.
    if (time <= 0 && currentType == KindInTime) time = AppController::GetTimeoutForLevel(LevelName());
    if (!TimerText || time <= 0) return;
    // The limit reads as the countdown will start: minutes and seconds.
    const int seconds = time % 60;
    // The extra zero keeps seconds at two digits: 125 gives 125 / 60 = 2 and 125 % 60 = 5, shown
    // as "2:05".
    TimerText->text = std::to_string(time / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

void StandItemController::LoadLevel() {
    StartAgain(false);
}

void StandItemController::LoadLevelWithTimer() {
    if (StartAgain(true)) PlayerPrefs::Save();
}

// The click sound and the preview hint come before the check for a running load, so a refused
// press still clicks but changes neither the stored timer nor the log.
bool StandItemController::StartAgain(bool withTimer) {
    StandProgress::PlayMenuButton();
    auto* app = AppController::Instance.Get();
    if (auto* player = app ? app->kivoPlayer.Get() : nullptr) player->SetFeaturePreviewHint(3);
    Debuger::Log("重新进入关卡");
    if (!app || app->loadSceneInProgress) return false;
    const std::string name = LevelName();
    if (withTimer) {
        // Still needed after ShowTimeLimit, which fills time for KindInTime only.
        if (time <= 0) time = AppController::GetTimeoutForLevel(name);
        PlayerPrefs::SetInt("timer", time);
    }
    // "timer" is already in the store by now, ahead of the move to the location; an untimed start
    // leaves that key as it was.
    StandProgress::LogReplay(name, StandProgress::LevelNumber(name));
    StandProgress::StartLocation(name);
    return true;
}

} // namespace game

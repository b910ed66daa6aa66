/*
 * Answers the stand's questions about progress through AppController, fetched anew in each call,
 * and starts locations. Without that object the position is 0, both progress checks refuse and
 * StartLocation does nothing, yet LogReplay still sends its event.
 */
#include "progress/stand_progress.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/help_functions.h"

namespace game {

int StandProgress::MapPosition(const std::string& levelName) {
    auto* app = AppController::Instance.Get();
    return app ? app->GetIndexByLevelName(levelName) : 0;
}

bool StandProgress::IsLocked(const std::string& levelName) {
    auto* app = AppController::Instance.Get();
    if (!app) return true;
    if (app->hasRoute) return !app->IsLocationOpened(levelName) && !app->EveryLocationBought();
    // The position is one less than the level number: with 5 as the highest reached, position 4
    // (level 5) is open and position 5 is locked.
    return MapPosition(levelName) >= app->MaxPlayedLevel();
}

bool StandProgress::IsReachedForEndScreen(const std::string& levelName) {
    auto* app = AppController::Instance.Get();
    if (!app) return false;
    if (app->hasRoute) return app->IsLocationOpened(levelName);
    // One location stricter than IsLocked: with 5 as the highest reached, position 3 passes and
    // position 4, though open, does not. EveryLocationBought has no say here.
    return MapPosition(levelName) <= app->MaxPlayedLevel() - 2;
}

std::string StandProgress::ReplaySource() {
    return HelpFunctions::IsMenu() ? "Map Stand" : "WinScreen Stand";
}

void StandProgress::LogReplay(const std::string& levelName, int levelIndex) {
    auto* app = AppController::Instance.Get();
    if (app && app->GetLocationOnRoute() == levelName) return;
    AnalyticsManager::LogEvent(
        "ReplayLevel", {{"LevelName", levelName}, {"LevelIndex", levelIndex}, {"From", ReplaySource()}});
}

void StandProgress::StartLocation(const std::string& levelName) {
    auto* app = AppController::Instance.Get();
    if (!app) return;
    const bool tryToShowAds = !HelpFunctions::IsPreMenu() && !HelpFunctions::IsMenu();
    app->MoveToLevel(LevelNumber(levelName), tryToShowAds, levelName, false);
}

void StandProgress::PlayMenuButton() {
    auto* app = AppController::Instance.Get();
    if (auto* audio = app ? app->GetAudioManager() : nullptr) audio->PlayMenuButton();
}

} // namespace game

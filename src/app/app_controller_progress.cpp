// The stored progress the application object caches. Every writer saves at once, so a
// crash right after a finished location loses nothing.
#include "app/app_controller.h"

#include "app/debuger.h"
#include "app/game_settings.h"
#include "app/hint_bonus_time.h"

#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"

namespace game {

using engine::PlayerPrefs;

namespace {
// Keeps progress values in PlayerPrefs with copies in fields, using two kinds of getter. Counters,
// the rating and the achievements are read from the store at each call and refresh their field.
// Played levels and volumes are served from the field once it holds a valid value, so a direct
// write to their keys goes unnoticed; changes have to go through the setters, which update field
// and store together. The session count, the leaderboard flag and the bonus time have no field
// here.
void StoreInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}
void StoreFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
    PlayerPrefs::Save();
}
} // namespace

int AppController::SessionCount() const {
    return PlayerPrefs::GetInt("SessionsCount", 0);
}
void AppController::SetSessionCount(int value) {
    StoreInt("SessionsCount", value);
}

bool AppController::ShallShowLeaderboard() const {
    return PlayerPrefs::GetInt("ShowLeaderboard", 0) != 0;
}
void AppController::SetShallShowLeaderboard(bool value) {
    // Skips the save when nothing changes. A missing key reads as false, so setting false on a
    // fresh store writes nothing.
    if (ShallShowLeaderboard() == value) return;
    StoreInt("ShowLeaderboard", value ? 1 : 0);
}

// The assignment is also the return value: the field takes the stored number on each call, so
// outside changes to the key are seen.
int AppController::PlayedLevelsRateCount() {
    return playedLevelsRateCount = PlayerPrefs::GetInt("PlayedLevelsRateCount", 0);
}
void AppController::SetPlayedLevelsRateCount(int value) {
    playedLevelsRateCount = value;
    StoreInt("PlayedLevelsRateCount", value);
}

int AppController::PlayerRatedGame() {
    return playerRatedGame = PlayerPrefs::GetInt("PlayerRatedGame", 0);
}
void AppController::SetPlayerRatedGame(int value) {
    playerRatedGame = value;
    StoreInt("PlayerRatedGame", value);
}

int AppController::ScenesPlayedFromLastAD() {
    return scenesPlayedFromLastAD = PlayerPrefs::GetInt("ScenesPlayedFromLastAD", 0);
}
void AppController::SetScenesPlayedFromLastAD(int value) {
    scenesPlayedFromLastAD = value;
    StoreInt("ScenesPlayedFromLastAD", value);
}

int AppController::LastPlayedLevel() {
    // Values up to 1 mean the field is not filled yet, which fits the setter's refusal to take
    // them. The default 2 is the level number of the first location.
    if (lastPlayedLevel > 1) return lastPlayedLevel;
    return lastPlayedLevel = PlayerPrefs::GetInt("LastPlayedLevel", 2);
}
void AppController::SetLastPlayedLevel(int value) {
    // The pre-menu and the main menu are never "the last played level".
    if (value <= 1) return;
    lastPlayedLevel = value;
    StoreInt("LastPlayedLevel", value);
}

int AppController::LastPlayedGameLevel() {
    // Here 0 or less marks the field as unread, so level 1 is a valid value, unlike in
    // LastPlayedLevel.
    if (lastPlayedGameLevel > 0) return lastPlayedGameLevel;
    return lastPlayedGameLevel = PlayerPrefs::GetInt("LastPlayedGameLevel", 2);
}
// Takes any value and can move backwards, which ResetProgress relies on.
void AppController::SetLastPlayedGameLevel(int value) {
    lastPlayedGameLevel = value;
    StoreInt("LastPlayedGameLevel", value);
}

// The maximum has to reach the scene count itself: with 12 scenes, 12 is enough and 11 is not.
bool AppController::EveryLocationBought() {
    return MaxPlayedLevel() >= engine::SceneManager::Get().sceneCountInBuildSettings();
}

int AppController::MaxPlayedLevel() {
    // A field of 0 means unread, and ResetProgress uses that to force a new read.
    if (maxPlayedLevel > 0) return maxPlayedLevel;
    return maxPlayedLevel = PlayerPrefs::GetInt("MaxPlayedLevel", 2);
}
// The maximum only rises: with 7 stored, 5 and 7 are ignored and 8 is saved.
void AppController::SetMaxPlayedLevel(int value) {
    // Compared with the stored maximum, so a cache not read yet cannot lower it.
    if (value <= MaxPlayedLevel()) return;
    maxPlayedLevel = value;
    StoreInt("MaxPlayedLevel", value);
}

float AppController::SoundVolume() {
    // A volume of 0 is a valid silent setting, so the mark for unread has to be negative; testing
    // for above 0 would read the store again at each call while muted.
    if (soundVolume >= 0) return soundVolume;
    return soundVolume = PlayerPrefs::GetFloat("SoundVolume", GameSettings::startSoundVolume);
}
void AppController::SetSoundVolume(float value) {
    soundVolume = value;
    StoreFloat("SoundVolume", value);
}

float AppController::MusicVolume() {
    // Same rule as for the sound: 0 is silence and a negative field means unread.
    if (musicVolume >= 0) return musicVolume;
    return musicVolume = PlayerPrefs::GetFloat("MusicVolume", GameSettings::startMusicVolume);
}
void AppController::SetMusicVolume(float value) {
    musicVolume = value;
    StoreFloat("MusicVolume", value);
}

// Without a stored start the bonus is available at once.
bool AppController::IsDayEndedForHintBonus() const {
    if (!PlayerPrefs::HasKey("HintBonusStartTime")) return true;
    std::string stored = PlayerPrefs::GetString("HintBonusStartTime");
    auto started = HintBonusTime::Parse(stored);
    if (!started) {
        // A time this build cannot read must not keep the bonus away for ever.
        Debuger::LogError("AppController : HintBonusStartTime \"" + stored +
                          "\" is not a local time like 2026-12-17T18:05:09; the bonus day counts as ended");
        return true;
    }
    // Counts elapsed hours, not calendar days: a bonus started at 18:05 is still waiting at 17:05
    // the next day, after 23 hours, and is due at 18:05.
    return HintBonusTime::HoursSince(*started) >= 24.0;
}
// The argument has no effect; a call with either value starts a new 24-hour wait from now.
void AppController::SetIsDayEndedForHintBonus(bool /*value*/) {
    PlayerPrefs::SetString("HintBonusStartTime", HintBonusTime::Format(HintBonusTime::Now()));
    PlayerPrefs::Save();
}

int AppController::AchivMaxStarsLevels() {
    return achivMaxStarsLevels = PlayerPrefs::GetInt("AchivMaxStarsLevels", 0);
}
void AppController::SetAchivMaxStarsLevels(int value) {
    achivMaxStarsLevels = value;
    StoreInt("AchivMaxStarsLevels", value);
}

int AppController::AchivLevelsWithoutHint() {
    return achivLevelsWithoutHint = PlayerPrefs::GetInt("AchivLevelsWithoutHint", 0);
}
void AppController::SetAchivLevelsWithoutHint(int value) {
    achivLevelsWithoutHint = value;
    StoreInt("AchivLevelsWithoutHint", value);
}

int AppController::AchivLevelsWithoutBlackScreen() {
    return achivLevelsWithoutBlackScreen = PlayerPrefs::GetInt("AchivLevelsWithoutBlackScreen", 0);
}
void AppController::SetAchivLevelsWithoutBlackScreen(int value) {
    achivLevelsWithoutBlackScreen = value;
    StoreInt("AchivLevelsWithoutBlackScreen", value);
}

void AppController::ResetProgress() {
    // Set directly because SetMaxPlayedLevel refuses lower values. It touches the field alone, so
    // the next MaxPlayedLevel call takes whatever the store holds then.
    maxPlayedLevel = 0;
    // These two setters write 2, the first location, to the store right away.
    SetLastPlayedLevel(2);
    SetLastPlayedGameLevel(2);
    firstOpenMenu = true;
    // The step fields are cleared only when there is a route.
    if (!hasRoute) return;
    currentStepIndex = -1;
    currentStep.clear();
}

} // namespace game

/*
 * Keeps two kinds of player state: choices held in memory in the run's one Carried object, and the
 * hint count and opened locations stored in PlayerPrefs. The Carry accessors return references
 * into that object, so a caller both reads and assigns through the same call. Changes to the
 * stored kind are saved at once.
 */
#include "app/prefs_tools.h"

#include "app/event_manager.h"

#include "engine/base/run_state.h"
#include "engine/io/player_prefs.h"

namespace game {

using engine::PlayerPrefs;

namespace {
// What one scene hands to the next in this run.
struct Carried {
    std::int32_t sceneLevelIndex = 0;
    std::string currentLevelName;
    bool isTryPlayGame = false;
    std::int32_t timerMin = 0;
    float timerSec = 0;
};
Carried& Carry() {
    return engine::Run<Carried>();
}
} // namespace

std::int32_t& PrefsTools::SceneLevelIndex() {
    return Carry().sceneLevelIndex;
}
std::string& PrefsTools::CurrentLevelName() {
    return Carry().currentLevelName;
}
bool& PrefsTools::IsTryPlayGame() {
    return Carry().isTryPlayGame;
}
std::int32_t& PrefsTools::Timer_min() {
    return Carry().timerMin;
}
float& PrefsTools::Timer_sec() {
    return Carry().timerSec;
}

int PrefsTools::GetHint() {
    return PlayerPrefs::GetInt("HintNum", 3);
}

bool PrefsTools::CanHintByNum() {
    return GetHint() > 0;
}

void PrefsTools::AddHint(int num) {
    // GetHint supplies the default when nothing is stored yet, so a first AddHint(-1) writes 3 - 1
    // = 2.
    PlayerPrefs::SetInt("HintNum", GetHint() + num);
    PlayerPrefs::Save();
    // Sent after the write, so a listener that calls GetHint already reads the new count.
    EventManager::Instance().DispatchClientEvent(ClientEventType::UpdateHint, {});
}

void PrefsTools::SetLevelLocked(const std::string& name) {
    PlayerPrefs::SetInt("location_" + name + "_unlocked", 1);
    PlayerPrefs::Save();
}

} // namespace game

#include "app/prefs_tools.h"

#include "app/event_manager.h"

#include "engine/io/player_prefs.h"

namespace game {

using engine::PlayerPrefs;

int PrefsTools::GetHint() {
    return PlayerPrefs::GetInt("HintNum", 3);
}

bool PrefsTools::CanHintByNum() {
    return GetHint() > 0;
}

void PrefsTools::AddHint(int num) {
    PlayerPrefs::SetInt("HintNum", GetHint() + num);
    PlayerPrefs::Save();
    EventManager::Instance().DispatchClientEvent(ClientEventType::UpdateHint, {});
}

void PrefsTools::SetLevelLocked(const std::string& name) {
    PlayerPrefs::SetInt("location_" + name + "_unlocked", 1);
    PlayerPrefs::Save();
}

} // namespace game

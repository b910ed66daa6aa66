/*
 * Stores a location's lock state in the player preferences. Any nonzero value goes through
 * PrefsTools and returns early; only zero is written and saved directly here.
 */
#include "rules/rule_location_lock.h"

#include "app/prefs_tools.h"
#include "engine/io/player_prefs.h"
#include "rules/rules_log.h"

namespace game {

void RuleLocationLock::Store(const std::string& location, int unlocked) {
    std::string key = Key(location);
    if (unlocked) {
        PrefsTools::SetLevelLocked(location);
        RulesLog::Info(key + "  ====解锁关卡====");
        return;
    }
    engine::PlayerPrefs::SetInt(key, 0);
    engine::PlayerPrefs::Save();
}

} // namespace game

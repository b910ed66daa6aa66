#pragma once
// Where the lock and unlock actions store a location's state for the map.
#include <string>

namespace game {

class RuleLocationLock {
public:
    // "location_<name>_unlocked" = unlocked (0 or 1), saved at once; unlocking is logged.
    static void Store(const std::string& location, int unlocked);
    static std::string Key(const std::string& location) { return "location_" + location + "_unlocked"; }
};

} // namespace game

#pragma once
// The one door through which the rule code writes to the log, so that switching it over to
// the game's own logger touches this file alone.
#include <string>

namespace game {

class RulesLog {
public:
    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);
};

} // namespace game

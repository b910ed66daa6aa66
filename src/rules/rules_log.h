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
    // An error in a rule file: logged as an error and counted as a content error of the run.
    static void ContentError(const std::string& line);
};

} // namespace game

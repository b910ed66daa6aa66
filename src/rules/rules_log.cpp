#include "rules/rules_log.h"

#include "app/debuger.h"

namespace game {

void RulesLog::Info(const std::string& line) {
    Debuger::Log(line);
}
void RulesLog::Warning(const std::string& line) {
    Debuger::LogWarning(line);
}
void RulesLog::Error(const std::string& line) {
    Debuger::LogError(line);
}

} // namespace game

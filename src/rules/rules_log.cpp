/*
 * Forwards each line to Debuger at the matching level. ContentError also raises the engine's count
 * of content errors, which Error leaves alone.
 */
#include "rules/rules_log.h"

#include "app/debuger.h"

#include "engine/core/content_errors.h"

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
void RulesLog::ContentError(const std::string& line) {
    Debuger::LogError(line);
    engine::ContentErrors::Count();
}

} // namespace game

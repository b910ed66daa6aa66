#pragma once
// The analytics record. No outside service is called: each event goes to the development log
// and is appended as one JSON line to analytics.jsonl in the data folder, so a game maker can
// read what players did.
#include "app/analytics_value.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Parameters in the order they are given.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsManager {
public:
    static void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters = {});
    // "Log Event Rate with parameters:\n" followed by "{key, value}\n" per parameter.
    static std::string EventText(const std::string& eventName, const AnalyticsParameters& parameters);
    // The record file of the running engine's data folder; empty without one.
    static std::filesystem::path RecordFile();

private:
    static void AppendRecord(const std::string& eventName, const AnalyticsParameters& parameters);
};

} // namespace game

/*
 * Turns an event into a readable log entry and a line of JSON. LogEvent writes the log first, so
 * an event still shows there when RecordFile has no path or the append fails. The file is opened
 * anew for each event and closed on return, so no stream is shared between calls.
 */
#include "app/analytics_manager.h"

#include "app/debuger.h"
#include "app/kivo_utils.h"

#include "engine/core/engine.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

namespace game {

namespace {

std::string LocalIsoTime() {
    auto t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    std::ostringstream out;
    out << std::put_time(&local, "%Y-%m-%dT%H:%M:%S");
    return out.str();
}

// The visitor sees the kind that is held, so 4 is written as a number and true as a boolean, not
// as text.
nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value.value());
}

// Said once per run: a record that cannot be written must not flood the log.
struct RecordWarning {
    bool said = false;
};

} // namespace

std::string AnalyticsManager::EventText(const std::string& eventName, const AnalyticsParameters& parameters) {
    std::string text = "Log Event " + eventName + " with parameters:\n";
    for (auto& [key, value] : parameters)
        text += "{" + key + ", " + value.Text() + "}\n";
    return text;
}

std::filesystem::path AnalyticsManager::RecordFile() {
    auto* engine = engine::Engine::Current();
    if (!engine || engine->config().dataDir.empty()) return {};
    return engine->config().dataDir / "analytics.jsonl";
}

void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    KivoUtils::KivoDebugWarning(EventText(eventName, parameters));
    AppendRecord(eventName, parameters);
}

void AnalyticsManager::AppendRecord(const std::string& eventName, const AnalyticsParameters& parameters) {
    auto file = RecordFile();
    if (file.empty()) return;
    nlohmann::ordered_json record;
    record["time"] = LocalIsoTime();
    record["event"] = eventName;
    // Created before the loop so that an event without parameters still carries an empty object. A
    // key given twice keeps only its last value here, though EventText lists both.
    record["parameters"] = nlohmann::ordered_json::object();
    for (auto& [key, value] : parameters)
        record["parameters"][key] = ToJson(value);
    std::ofstream out(file, std::ios::app);
    // A failed open makes this write fail too, so one test covers both.
    if (out << record.dump() << '\n') return;
    bool& said = engine::Run<RecordWarning>().said;
    if (said) return;
    said = true;
    Debuger::LogWarning("AnalyticsManager : cannot append to " + file.string() + "; events are not recorded");
}

} // namespace game

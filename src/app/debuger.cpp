/*
 * Sends log lines to the engine console and, when saving is on, to a file. The tagged and context
 * variants only build a longer text and pass it to the plain Log, LogWarning or LogError, which
 * add the time, print the line and call LogToFile. Switches, prefix and open file sit together in
 * the run's DebugerState; the accessors return references into it, so callers use them both to
 * read and to assign. The first saved line opens the file, and later lines reuse it.
 */
#include "app/debuger.h"

#include "engine/base/console.h"
#include "engine/base/run_state.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iomanip>

namespace game {

namespace {

std::tm LocalNow(int& millis) {
    auto now = std::chrono::system_clock::now();
    auto t = std::chrono::system_clock::to_time_t(now);
    // put_time prints whole seconds at most, so the milliseconds are taken separately: 1234567 ms
    // since the epoch leaves 567.
    millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// The run's switches and log file.
struct DebugerState {
    bool enableLog = true;
    bool enableTime = true;
    bool enableSave = false;
    bool enableStack = true;
    std::string logFileDir;
    std::string logFileName;
    std::string prefix = "-> ";
    std::unique_ptr<std::ofstream> logFileWriter;
};

// The state belongs to the run, so a reference obtained through the accessors must not be kept
// beyond it.
DebugerState& State() {
    return engine::Run<DebugerState>();
}

// Falls back to the working directory when there is no current engine or its data folder is not
// configured.
std::string DataFolder() {
    auto* engine = engine::Engine::Current();
    if (!engine || engine->config().dataDir.empty()) return ".";
    return engine->config().dataDir.string();
}

} // namespace

bool& Debuger::EnableLog() {
    return State().enableLog;
}
bool& Debuger::EnableTime() {
    return State().enableTime;
}
bool& Debuger::EnableSave() {
    return State().enableSave;
}
bool& Debuger::EnableStack() {
    return State().enableStack;
}
std::string& Debuger::LogFileDir() {
    return State().logFileDir;
}
std::string& Debuger::LogFileName() {
    return State().logFileName;
}
std::string& Debuger::Prefix() {
    return State().prefix;
}
std::unique_ptr<std::ofstream>& Debuger::LogFileWriter() {
    return State().logFileWriter;
}

std::string Debuger::GetLogTime() {
    if (!EnableTime()) return "";
    int millis = 0;
    std::tm local = LocalNow(millis);
    std::ostringstream out;
    // setw holds for the next output only, so it pads just the milliseconds: 7 is written as
    // "007".
    out << std::put_time(&local, "%H:%M:%S") << '.' << std::setw(3) << std::setfill('0') << millis << ' ';
    return out.str();
}

// Scans from left to right and replaces a brace group only when it holds nothing but digits and
// that argument exists. With the single argument "x", "{0} {1}" becomes "x {1}". Inserted text is
// not scanned again, so braces inside an argument stay as they are.
std::string Debuger::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        size_t close = format[i] == '{' ? format.find('}', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            auto inner = format.substr(i + 1, close - i - 1);
            bool digits = !inner.empty() && inner.find_first_not_of("0123456789") == std::string_view::npos;
            // args.size() serves as an index that can never pass the next test, so a group such as
            // "{name}" is copied literally.
            size_t index = digits ? std::stoul(std::string(inner)) : args.size();
            if (index < args.size()) {
                out += args[index];
                i = close + 1;
                continue;
            }
        }
        // Only one character is copied before the scan resumes, so a later brace can still start a
        // group: "{{0}" with "x" gives "{x".
        out += format[i++];
    }
    return out;
}

void Debuger::Log(std::string_view message) {
    // Returning here skips the file as well, so switched-off information lines are not saved
    // either.
    if (!EnableLog()) return;
    std::string time = GetLogTime();
    engine::Console::Info(Prefix() + time + std::string(message));
    // The file line carries a level mark in place of the prefix, and shares the time text taken
    // once above.
    LogToFile("[I]" + time + std::string(message), false);
}

void Debuger::LogWarning(std::string_view message) {
    std::string time = GetLogTime();
    engine::Console::Warning(Prefix() + time + std::string(message));
    LogToFile("[W]" + time + std::string(message), false);
}

void Debuger::LogError(std::string_view message) {
    std::string time = GetLogTime();
    engine::Console::Error(Prefix() + time + std::string(message));
    LogToFile("[E]" + time + std::string(message), EnableStack());
}

std::string Debuger::ContextText(const engine::Object* context) {
    // A null context fails both casts and adds nothing to the line.
    if (auto* object = dynamic_cast<const engine::GameObject*>(context)) return " (" + object->Path() + ")";
    if (auto* component = dynamic_cast<const engine::Component*>(context))
        return " (" + component->gameObject()->Path() + ":" + component->TypeName() + ")";
    return "";
}

void Debuger::Log(std::string_view message, const engine::Object* context) {
    Log(std::string(message) + ContextText(context));
}
void Debuger::LogWarning(std::string_view message, const engine::Object* context) {
    LogWarning(std::string(message) + ContextText(context));
}
void Debuger::LogError(std::string_view message, const engine::Object* context) {
    LogError(std::string(message) + ContextText(context));
}

void Debuger::LogTag(std::string_view tag, std::string_view message) {
    Log(std::string(tag) + "::" + std::string(message));
}
void Debuger::LogWarningTag(std::string_view tag, std::string_view message) {
    LogWarning(std::string(tag) + "::" + std::string(message));
}
void Debuger::LogErrorTag(std::string_view tag, std::string_view message) {
    LogError(std::string(tag) + "::" + std::string(message));
}

// Failures go straight to the console, because LogError would call LogToFile, which would try to
// open the file again.
bool Debuger::OpenLogFile() {
    namespace fs = std::filesystem;
    int millis = 0;
    std::tm local = LocalNow(millis);
    std::ostringstream name;
    name << std::put_time(&local, "%Y_%m_%dT%H_%M_%S") << ".log";
    LogFileName() = name.str();
    if (LogFileDir().empty()) LogFileDir() = DataFolder() + "/DebugerLog/";
    std::error_code ec;
    fs::create_directories(LogFileDir(), ec);
    if (ec) {
        engine::Console::Error("LogToCache() " + ec.message() + "\n  at Debuger.LogToFile creating " +
                               LogFileDir());
        return false;
    }
    // Append mode keeps what is already there when a file is reopened within the same second and
    // so gets the same name.
    auto file = std::make_unique<std::ofstream>(fs::path(LogFileDir()) / LogFileName(), std::ios::app);
    if (!*file) {
        engine::Console::Error("LogToCache() cannot open " +
                               (fs::path(LogFileDir()) / LogFileName()).string() +
                               " for appending\n  at Debuger.LogToFile");
        return false;
    }
    // Stored only after a successful open: on failure the writer stays null and the next saved
    // line tries again.
    LogFileWriter() = std::move(file);
    return true;
}

void Debuger::LogToFile(std::string_view message, bool /*withStack*/) {
    if (!EnableSave()) return;
    if (!LogFileWriter() && !OpenLogFile()) return;
    // A line that cannot be written is dropped; the game goes on.
    *LogFileWriter() << message << '\n' << std::flush;
}

void Debuger::CloseLogFile() {
    LogFileWriter().reset();
    LogFileName().clear();
}

} // namespace game

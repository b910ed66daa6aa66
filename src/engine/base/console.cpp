/*
 * Sends each line to stderr, when that is on, and then to the registered sinks. One state shared
 * by the whole process holds the sinks and the stderr switch. LogCapture is itself a sink: it adds
 * itself when built, stores the lines written while it lives and removes itself when destroyed.
 */
#include "engine/base/console.h"

#include <cstdio>
#include <map>

namespace engine {

namespace {
struct ConsoleState {
    std::map<int, Console::Sink> sinks;
    int nextHandle = 1;
    bool toStderr = true;
};
ConsoleState& State() {
    // Built on first use, so static initialisers in other files can already log.
    static ConsoleState state;
    return state;
}
} // namespace

const char* Console::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warning:
        return "WARNING";
    case LogLevel::Error:
        return "ERROR";
    }
    return "?";
}

void Console::Write(LogLevel level, const std::string& line) {
    auto& s = State();
    if (s.toStderr) std::fprintf(stderr, "%s: %s\n", LevelName(level), line.c_str());
    // A sink may remove itself while it runs: walk a copy.
    auto sinks = s.sinks;
    // Handles grow, so the map runs sinks oldest first. A sink removed by an earlier one during
    // this loop still gets this line from the copy.
    for (auto& [handle, sink] : sinks)
        sink(level, line);
}

void Console::Info(const std::string& line) {
    Write(LogLevel::Info, line);
}
void Console::Warning(const std::string& line) {
    Write(LogLevel::Warning, line);
}
void Console::Error(const std::string& line) {
    Write(LogLevel::Error, line);
}

int Console::AddSink(Sink sink) {
    auto& s = State();
    s.sinks[s.nextHandle] = std::move(sink);
    // Returns the handle just used, then advances; erased handles are not handed out again.
    return s.nextHandle++;
}

void Console::RemoveSink(int handle) {
    State().sinks.erase(handle);
}
void Console::SetStderr(bool on) {
    State().toStderr = on;
}

// The sink holds this, so the object must stay at its address until the destructor removes it.
LogCapture::LogCapture()
    : handle_(Console::AddSink([this](LogLevel level, const std::string& text) {
          lines_.push_back({level, text});
      })) {}

LogCapture::~LogCapture() {
    Console::RemoveSink(handle_);
}

bool LogCapture::Contains(const std::string& text) const {
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, const std::string& text) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_)
        n += l.level == level;
    return n;
}

} // namespace engine

#pragma once
// The engine console: information, warning and error lines. Lines go to stderr and to
// every sink added; tests add a sink to read what was said.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Console {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);
    static void Write(LogLevel level, const std::string& line);

    // Returns a handle for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);
    // Whether lines are echoed to stderr (on by default).
    static void SetStderr(bool on);
    static const char* LevelName(LogLevel level);
};

// Collects every console line while it lives; for tests and tools.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // True when some line of that level (any level when omitted) contains the text.
    bool Contains(const std::string& text) const;
    bool Contains(LogLevel level, const std::string& text) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int handle_;
};

} // namespace engine

#pragma once
// The game's diagnostic log. Information lines can be switched off (the application object
// does so at start), warnings and errors always reach the engine console; every line may
// also be appended to a log file in the data folder.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class Object;
}

namespace game {

// The switches and the log file belong to the run: each run starts with the defaults below
// (Debuger::EnableLog() = false silences this run's information lines).
class Debuger {
public:
    // Information lines reach the console; on by default.
    static bool& EnableLog();
    // Lines start with the local time; on by default.
    static bool& EnableTime();
    // Lines are appended to the log file; off by default.
    static bool& EnableSave();
    // Kept for error lines; no output depends on it. On by default.
    static bool& EnableStack();
    // Folder of the log file; empty means the data folder + "/DebugerLog/", decided at the
    // first write (the data folder is known only once the engine runs).
    static std::string& LogFileDir();
    // Chosen at the first write: the local start time, "2026_12_17T18_05_09.log".
    static std::string& LogFileName();
    // Put before every console line; "-> " by default.
    static std::string& Prefix();
    // The open log file; null until the first saved line (and after CloseLogFile).
    static std::unique_ptr<std::ofstream>& LogFileWriter();

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // The context object is named at the end of the line (the console has no object view).
    static void Log(std::string_view message, const engine::Object* context);
    static void LogWarning(std::string_view message, const engine::Object* context);
    static void LogError(std::string_view message, const engine::Object* context);

    // Tagged lines read time + tag + "::" + message.
    static void LogTag(std::string_view tag, std::string_view message);
    static void LogWarningTag(std::string_view tag, std::string_view message);
    static void LogErrorTag(std::string_view tag, std::string_view message);

    // "{0}", "{1}" ... in `format` are replaced by the arguments' texts.
    template <class... Args>
    static void LogFormat(std::string_view tag, std::string_view format, const Args&... args) {
        LogTag(tag, Format(format, {Text(args)...}));
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view tag, std::string_view format, const Args&... args) {
        LogWarningTag(tag, Format(format, {Text(args)...}));
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view tag, std::string_view format, const Args&... args) {
        LogErrorTag(tag, Format(format, {Text(args)...}));
    }

    // Any value as the game shows it: numbers in the invariant form, bools "True"/"False".
    template <class T> static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out.imbue(std::locale::classic());
            out << value;
            return out.str();
        }
    }

    // Replaces "{n}" by args[n]; a placeholder without an argument stays as written.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);
    // "HH:mm:ss.fff " in local time when EnableTime is set, else empty.
    static std::string GetLogTime();
    // Appends a line to the log file when EnableSave is set; opens the file on first use.
    static void LogToFile(std::string_view message, bool withStack);
    // Closes the log file; the next saved line starts a new one.
    static void CloseLogFile();

private:
    static bool OpenLogFile();
    static std::string ContextText(const engine::Object* context);
};

} // namespace game

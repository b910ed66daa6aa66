#pragma once
// Opens a link with the desktop's opener. The opener is started directly, with the link as
// its one argument, never through a shell: no character of a link (";", "$(...)", "|")
// can become a command of its own.
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

class LinkLauncher {
public:
    // The opener and its arguments for `url`: {"xdg-open", url}.
    static std::vector<std::string> Command(const std::string& url);
    // Starts argv[0] (looked up on PATH) with exactly `argv`; the child's process id, or
    // nullopt when it could not be started.
    static std::optional<pid_t> Spawn(const std::vector<std::string>& argv);
    // Opens the link; the opener's process is reaped in the background. False when the
    // opener could not be started.
    static bool Open(const std::string& url);
};

} // namespace engine

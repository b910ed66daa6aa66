#include "engine/platform/link_launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {

std::vector<std::string> LinkLauncher::Command(const std::string& url) {
    return {"xdg-open", url};
}

std::optional<pid_t> LinkLauncher::Spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return std::nullopt;
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return std::nullopt;
    return pid;
}

bool LinkLauncher::Open(const std::string& url) {
    auto pid = Spawn(Command(url));
    if (!pid) return false;
    // The opener hands the link to the browser and ends; waiting for it off the frame
    // keeps it from lingering as a zombie.
    std::thread([child = *pid] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace engine

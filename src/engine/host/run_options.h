#pragma once
// What one run of the program does, from the command line and, for a replay, the record's
// header: window or headless, size, density, frame time, seed, start scene, how many
// frames, screenshots, and where input is recorded or replayed from.
#include "engine/host/command_line.h"
#include "engine/input/input_record.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RunOptions {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    bool freshDataDir = false; // a replay without --data-dir plays on a fresh, temporary folder
    bool headless = false;
    int width = 1280, height = 720;
    float dpi = 0; // 0: ask the display
    double fixedDt = 0;
    std::uint64_t seed = 1;
    std::string scene;
    std::optional<std::uint64_t> frames; // stop after this many frames; none: until quit
    std::vector<ScreenshotRequest> screenshots;
    std::filesystem::path recordFile;
    std::optional<InputRecord> replay;
    bool development = false;
    bool verbose = false;

    // The run the command line asks for; nullopt with one line in `error` when it cannot be
    // made (an unreadable record, for instance), and in `status` the exit status that says
    // so: 1 for a record that is missing or has a line it refuses, as for broken content.
    static std::optional<RunOptions> From(const CommandLine& cl, const std::filesystem::path& contentDir,
                                          std::string& error, int& status);
    static std::optional<RunOptions> From(const CommandLine& cl, const std::filesystem::path& contentDir,
                                          std::string& error);
};

} // namespace engine

#pragma once
// The command line of the curio program.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScreenshotRequest {
    std::uint64_t frame = 0;
    std::string file;
};

struct CommandLine {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    bool headless = false;
    int width = 1280, height = 720;
    bool sizeGiven = false;
    float dpi = 0; // 0: ask the display (96 headless)
    std::optional<std::uint64_t> frames;
    double fixedDt = 0;
    std::optional<std::uint64_t> seed;
    std::string scene;
    std::string replayFile;
    std::string recordFile;
    std::vector<ScreenshotRequest> screenshots;
    bool dev = false;
    bool verbose = false;
    bool help = false;

    // Parses argv; on a bad flag returns nullopt and sets `error` to one clear line.
    static std::optional<CommandLine> Parse(int argc, const char* const* argv, std::string& error);
    static const char* Usage();
    // The user's data folder for the game ($XDG_DATA_HOME/curio or ~/.local/share/curio).
    static std::filesystem::path DefaultDataDir();
};

} // namespace engine

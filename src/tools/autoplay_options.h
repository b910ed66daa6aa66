#pragma once
// The command line of `curio autoplay`:
//   curio autoplay [--scene NAME | --all] [--seed N] [--content DIR] [--record FILE]
//                  [--hints N] [--data-dir DIR] [--from-splash] [--steps N] [--tour FILE]
//                  [--verbose] [--help]
// --scene plays that one location; --all (also what no choice means) follows the story
// route across every location from a fresh data folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace game {

struct AutoplayOptions {
    std::filesystem::path contentDir; // empty: the program's own content folder
    std::string scene;                // empty: the whole route
    std::uint64_t seed = 1;
    std::filesystem::path recordFile; // non-empty: the run's input is kept there for --replay
    int hints = 0;                    // hint-button taps in the first location played
    std::filesystem::path dataDir;    // empty: a fresh data folder, removed at the end
    bool verbose = false;
    bool fromSplash = false;        // start at the splash and reach the first location from the menu
    int steps = 0;                  // the first route steps to follow; 0: all of them
    std::filesystem::path tourFile; // non-empty: objects to tap on the way, each in its scene
    bool help = false;

    // Reads the flags after "autoplay" (argv[0] the program, argv[1] "autoplay"); nullopt with
    // one line in `error` for a flag it does not know, a missing or bad value, or both
    // --scene and --all.
    static std::optional<AutoplayOptions> Parse(int argc, const char* const* argv, std::string& error);
    static const char* Usage();
};

} // namespace game

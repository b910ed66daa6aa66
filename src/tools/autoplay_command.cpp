/*
 * Turns the command line into an autoplay run or an exit status: nullopt hands over to the game,
 * help gives 0, a bad option or content folder gives 2, and otherwise the session's own status is
 * returned.
 */
#include "tools/autoplay_command.h"

#include "engine/host/engine_types.h"
#include "tools/autoplay_options.h"
#include "tools/autoplay_session.h"
#include "ui/game_types.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace game {

namespace {

// The content folder of the working directory, else the one of the source tree the program
// was built from.
std::filesystem::path DefaultContent() {
    if (std::filesystem::is_directory("content")) return "content";
    return std::filesystem::path(CURIO_SOURCE_DIR) / "content";
}

} // namespace

std::optional<int> RunAutoplay(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "autoplay") return std::nullopt;
    std::string error;
    auto options = AutoplayOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(AutoplayOptions::Usage(), stdout);
        return 0;
    }
    // Only a folder left out is filled in. The check below covers both cases, since DefaultContent
    // does not test its second path.
    if (options->contentDir.empty()) options->contentDir = DefaultContent();
    if (!std::filesystem::is_directory(options->contentDir)) {
        std::fprintf(stderr, "curio autoplay: the content folder \"%s\" does not exist\n",
                     options->contentDir.string().c_str());
        return 2;
    }
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    return AutoplaySession(std::move(*options)).Run();
}

} // namespace game

// curio: plays the demo game. See --help for the flags.
#include "engine/host/command_line.h"
#include "engine/host/engine_types.h"
#include "engine/host/host.h"
#include "engine/host/run_options.h"
#include "tools/dev_tools.h"
#include "tools/subcommands.h"
#include "ui/game_types.h"

#include <cstdio>
#include <filesystem>

namespace {

std::filesystem::path FindContent(const engine::CommandLine& cl) {
    if (!cl.contentDir.empty()) return cl.contentDir;
    if (std::filesystem::is_directory("content")) return "content";
    return std::filesystem::path(CURIO_SOURCE_DIR) / "content";
}

} // namespace

int main(int argc, char** argv) {
    // Everything a run contains, folder by folder from the engine's core up to the game's HUD.
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    // "curio check ...", "curio autoplay ...": the authors' tools.
    if (auto status = game::RunSubcommand(argc, argv)) return *status;
    std::string error;
    auto cl = engine::CommandLine::Parse(argc, argv, error);
    if (!cl) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (cl->help) {
        std::fputs(engine::CommandLine::Usage(), stdout);
        return 0;
    }
    auto content = FindContent(*cl);
    if (!std::filesystem::is_directory(content)) {
        std::fprintf(stderr, "curio: the content folder \"%s\" does not exist\n", content.string().c_str());
        return 2;
    }
    int status = 2;
    auto options = engine::RunOptions::From(*cl, content, error, status);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return status;
    }
    engine::Host host(std::move(*options));
    game::DevTools::AttachTo(host); // --dev: hot reload, content errors on screen, the overlay (F2)
    return host.RunToExit();
}

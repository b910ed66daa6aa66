// curio: plays the demo game. See --help for the flags.
#include "engine/core/command_line.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

std::filesystem::path FindContent(const engine::CommandLine& cl) {
    if (!cl.contentDir.empty()) return cl.contentDir;
    if (std::filesystem::is_directory("content")) return "content";
    return std::filesystem::path(CURIO_SOURCE_DIR) / "content";
}

int RunHeadless(engine::Engine& engine, const engine::CommandLine& cl) {
    const std::uint64_t frames = cl.frames.value_or(600);
    auto last = std::chrono::steady_clock::now();
    for (std::uint64_t f = 0; f < frames && !engine.quitRequested(); ++f) {
        auto now = std::chrono::steady_clock::now();
        engine.Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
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
    if (!cl->headless) {
        std::fprintf(stderr, "curio: no window is available yet; run with --headless\n");
        return 1;
    }
    engine::EngineConfig config;
    config.contentDir = content;
    config.dataDir = cl->dataDir;
    config.fixedFrameTime = cl->fixedDt;
    config.seed = cl->seed.value_or(1);
    config.development = cl->dev;
    config.verbose = cl->verbose;
    config.headless = cl->headless;
    engine::Engine engine(config);

    int contentErrors = 0;
    engine.scenes().sceneLoaded.AddListener(
        [&](engine::Scene&) { contentErrors += engine.scenes().lastLoadErrors(); });
    if (!engine.scenes().LoadBuildList()) return 2;
    bool loaded =
        cl->scene.empty() ? engine.scenes().LoadSceneNow(0) : engine.scenes().LoadSceneNow(cl->scene);
    if (!loaded) return 2;
    int status = RunHeadless(engine, *cl);
    if (status == 0 && contentErrors > 0) {
        std::fprintf(stderr, "curio: %d content error(s); see the lines above\n", contentErrors);
        return 1;
    }
    return status;
}

// Feeds arbitrary bytes to the scene loader as a scene file (with a template it may place)
// and runs a few frames of what it built: broken content must be reported, never crash.
#include "engine/base/console.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/host/engine_types.h"
#include "fuzz_content.h"

namespace {

// Lives to the end of the process: destroying it after the statics it uses would be wrong.
engine::Engine* engineForRuns = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    engine::RegisterEngineTypes(); // the engine's own components only
    const auto contentDir = fuzz::ContentDir("scene");
    fuzz::Write(contentDir / "build.xml", "<build><scene name=\"Fuzz\" file=\"Scenes/Fuzz\"/></build>");
    fuzz::Write(
        contentDir / "Templates/Box.xml",
        "<template><object name=\"Box\"><RectTransform sizeDelta=\"10 10\"/><object name=\"Lid\"/></object>"
        "</template>");
    engine::EngineConfig config;
    config.contentDir = contentDir;
    config.fixedFrameTime = 1.0 / 60;
    config.headless = true;
    engineForRuns = new engine::Engine(config);
    engineForRuns->scenes().LoadBuildList();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Write(fuzz::ContentDir("scene") / "Scenes/Fuzz.xml", fuzz::Text(data, size));
    engineForRuns->scenes().LoadSceneNow(0);
    for (int frame = 0; frame < 3; ++frame)
        engineForRuns->Step(1.0 / 60);
    return 0;
}

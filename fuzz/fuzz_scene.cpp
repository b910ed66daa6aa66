// Feeds arbitrary bytes to the scene loader as a scene file (with a template it may place)
// and runs a few frames of what it built: broken content must be reported, never crash.
#include "engine/base/console.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/host/engine_types.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path contentDir;
// Lives to the end of the process: destroying it after the statics it uses would be wrong.
engine::Engine* engineForRuns = nullptr;

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    engine::RegisterEngineTypes(); // the engine's own components only
    contentDir = std::filesystem::temp_directory_path() / ("curio-fuzz-scene-" + std::to_string(::getpid()));
    Write(contentDir / "build.xml", "<build><scene name=\"Fuzz\" file=\"Scenes/Fuzz\"/></build>");
    Write(contentDir / "Templates/Box.xml",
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
    Write(contentDir / "Scenes/Fuzz.xml", std::string(reinterpret_cast<const char*>(data), size));
    engineForRuns->scenes().LoadSceneNow(0);
    for (int frame = 0; frame < 3; ++frame)
        engineForRuns->Step(1.0 / 60);
    return 0;
}

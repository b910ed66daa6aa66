// Feeds arbitrary bytes to the build-list reader (content/build.xml), then loads the scenes
// it lists: every entry kept has a name and a file, a name finds its first entry, and a
// file that would leave the content folder is never loaded.
#include "engine/base/console.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/io/resources.h"
#include "fuzz_content.h"

#include <algorithm>

namespace {

using fuzz::Check;

// Lives to the end of the process: destroying it after the statics it uses would be wrong.
engine::Engine* engineForRuns = nullptr;
constexpr int kScenesLoaded = 4;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    const auto dir = fuzz::ContentDir("build-list");
    fuzz::Write(dir / "Scenes/A.xml",
                "<scene name=\"A\"><object name=\"Box\"><RectTransform/></object></scene>");
    fuzz::Write(dir / "Scenes/B.xml", "<scene name=\"B\"><object name=\"Lid\"/></scene>");
    engine::EngineConfig config;
    config.contentDir = dir;
    config.fixedFrameTime = 1.0 / 60;
    config.headless = true;
    engineForRuns = new engine::Engine(config);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Write(fuzz::ContentDir("build-list") / "build.xml", fuzz::Text(data, size));
    auto& scenes = engineForRuns->scenes();
    scenes.SetBuildList({});
    const bool read = scenes.LoadBuildList();
    const auto& list = scenes.buildList();
    Check(read == !list.empty(), "LoadBuildList's answer and the list disagree");
    Check(scenes.sceneCountInBuildSettings() == static_cast<int>(list.size()),
          "the scene count is not the list's");
    for (size_t i = 0; i < list.size(); ++i) {
        Check(!list[i].name.empty() && !list[i].file.empty(), "a build entry without name or file");
        const int found = scenes.IndexOf(list[i].name);
        Check(found >= 0 && found <= static_cast<int>(i) && list[found].name == list[i].name,
              "a scene name does not find its first entry", list[i].name);
    }
    const int loads = std::min(kScenesLoaded, static_cast<int>(list.size()));
    for (int i = 0; i < loads; ++i) {
        const std::string file = list[i].file;
        const bool loaded = scenes.LoadSceneNow(i);
        if (!engine::Resources::IsSafePath(file))
            Check(!loaded, "a scene outside the content folder loaded", file);
        engineForRuns->Step(1.0 / 60);
    }
    return 0;
}

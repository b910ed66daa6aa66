// The frame loop with 1, 100 and 1000 objects carrying an Update, and loading a scene
// of 1000 objects from its file.
#include "engine/base/console.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Update does next to nothing, so the time measured is mostly the engine's cost of reaching each
// object. Describe ties the "angle" attribute that MakeContent writes to the field.
class Spinner : public engine::Behaviour {
public:
    float angle = 0;
    static void Describe(engine::Fields<Spinner>& f) { f.field("angle", &Spinner::angle); }
    void Update() override { angle += 1.5f; }
};

// Registers Spinner before any scene naming it is loaded, then writes a build list with one scene.
// The count is part of the folder name, so different sizes do not overwrite each other.
std::filesystem::path MakeContent(int objects) {
    engine::RegisterComponent<Spinner>("Spinner");
    auto dir = std::filesystem::temp_directory_path() /
               ("curio-bench-" + std::to_string(::getpid()) + "-" + std::to_string(objects));
    std::filesystem::create_directories(dir / "Scenes");
    std::ofstream(dir / "build.xml") << "<build><scene name=\"Main\" file=\"Scenes/Main\"/></build>";
    // Closed when the function returns, so the file is complete before a caller loads it.
    std::ofstream scene(dir / "Scenes/Main.xml");
    scene << "<scene name=\"Main\">\n<object name=\"Root\">\n";
    // Object 7 gets position "7 3" and angle 7. All hang under Root, so the scene holds one object
    // more than asked for.
    for (int i = 0; i < objects; ++i)
        scene << "  <object name=\"o" << i << "\"><RectTransform anchoredPosition=\"" << i << " 3\"/>"
              << "<Spinner angle=\"" << i << "\"/></object>\n";
    scene << "</object>\n</scene>\n";
    return dir;
}

engine::EngineConfig Config(const std::filesystem::path& content) {
    engine::EngineConfig config;
    config.contentDir = content;
    config.fixedFrameTime = 1.0 / 60;
    return config;
}

void BM_FrameLoop(benchmark::State& state) {
    auto content = MakeContent(static_cast<int>(state.range(0)));
    engine::Console::SetStderr(false);
    engine::Engine engine(Config(content));
    engine.scenes().LoadBuildList();
    engine.scenes().LoadSceneNow(0);
    for (auto _ : state)
        engine.Step(1.0 / 60);
    // Counts object updates, not frames: 10 steps of 100 objects are 1000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(content);
}
BENCHMARK(BM_FrameLoop)->Arg(1)->Arg(100)->Arg(1000);

void BM_LoadScene1000(benchmark::State& state) {
    auto content = MakeContent(1000);
    engine::Console::SetStderr(false);
    engine::Engine engine(Config(content));
    engine.scenes().LoadBuildList();
    // From the second iteration on, the time includes unloading the scene the previous one loaded.
    for (auto _ : state)
        engine.scenes().LoadSceneNow(0);
    std::filesystem::remove_all(content);
}
BENCHMARK(BM_LoadScene1000)->Unit(benchmark::kMillisecond);

} // namespace

// Unloading a scene of 10,000 and 100,000 objects, each with a behaviour, held under one
// root or each a root of its own: the time should grow with the number of objects, not
// with its square.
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

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    static void Describe(engine::Fields<Ticker>& f) { f.field("ticks", &Ticker::ticks); }
    void Update() override { ++ticks; }
};

// Scene 0 holds the objects, scene 1 is empty: loading 1 unloads them all.
std::filesystem::path MakeContent(int objects, bool underOneRoot) {
    auto dir = std::filesystem::temp_directory_path() /
               ("curio-bench-unload-" + std::to_string(::getpid()) + "-" + std::to_string(objects));
    std::filesystem::create_directories(dir / "Scenes");
    std::ofstream(dir / "build.xml") << "<build><scene name=\"Full\" file=\"Scenes/Full\"/>"
                                     << "<scene name=\"Empty\" file=\"Scenes/Empty\"/></build>";
    std::ofstream(dir / "Scenes/Empty.xml") << "<scene name=\"Empty\"/>";
    std::ofstream scene(dir / "Scenes/Full.xml");
    scene << "<scene name=\"Full\">\n";
    if (underOneRoot) scene << "<object name=\"Root\">\n";
    for (int i = 0; i < objects; ++i)
        scene << "<object name=\"o" << i << "\"><Ticker/></object>\n";
    if (underOneRoot) scene << "</object>\n";
    scene << "</scene>\n";
    return dir;
}

void BM_UnloadScene(benchmark::State& state) {
    engine::RegisterComponent<Ticker>("Ticker");
    const int objects = static_cast<int>(state.range(0));
    auto content = MakeContent(objects, state.range(1) != 0);
    engine::Console::SetStderr(false);
    engine::EngineConfig config;
    config.contentDir = content;
    config.fixedFrameTime = 1.0 / 60;
    engine::Engine engine(config);
    engine.scenes().LoadBuildList();
    for (auto _ : state) {
        state.PauseTiming();
        engine.scenes().LoadSceneNow(0);
        engine.Step(1.0 / 60);
        state.ResumeTiming();
        engine.scenes().LoadSceneNow(1);
    }
    state.SetItemsProcessed(state.iterations() * objects);
    std::filesystem::remove_all(content);
}
// Arguments: objects, and 1 when they sit under one root (0: every object is a root).
BENCHMARK(BM_UnloadScene)
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

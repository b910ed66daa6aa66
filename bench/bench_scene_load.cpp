// Starting the game on a scene of pictures, buttons and findable items (the Workshop with
// 100 more items) up to its first drawn frame, and switching from it to the Kitchen, each
// beside its reference, interleaved in the same iterations so both meet the same machine:
//   cold start:   reading and parsing every XML file of the content and decoding the
//                 pictures the first frame shows, one after another (target: ratio <= 1.0
//                 on two cores);
//   scene switch: until the new scene is ready to draw (loaded, its first frame stepped,
//                 its pictures textures), against decoding the pictures of the scene
//                 switched to, one after another (target: ratio <= 1.3);
//   scene switch to its first frame: until the new scene's first frame is drawn, as the
//                 player sees it (what that frame does not show is not waited for, as at the
//                 cold start), against the same reference (target: ratio <= 1.3).
// The process is held to two cores, as on the phones the game is made for.
#include "decode_pictures.h"
#include "workshop_content.h"

#include "engine/base/console.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/host/host.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sched.h>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kExtraItems = 100;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

void HoldToTwoCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return;
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &set)) {
            CPU_SET(cpu, &two);
            ++taken;
        }
    sched_setaffinity(0, sizeof two, &two);
}

engine::RunOptions Options(const std::filesystem::path& content) {
    engine::RunOptions o;
    o.contentDir = content;
    o.freshDataDir = true;
    o.headless = true;
    o.width = 1280;
    o.height = 720;
    o.dpi = 96;
    o.fixedDt = 1.0 / 60;
    o.scene = "Bench";
    return o;
}

// One frame stepped and drawn, as a window shows it.
void FirstFrame(engine::Host& host) {
    host.StepFrame();
    host.drawStack()->canvases().DrawFrame();
}

std::set<std::string> Pictures(engine::Host& host) {
    auto paths = host.drawStack()->textures().loadedPaths();
    return {paths.begin(), paths.end()};
}

// The serial references.
void ParseAllXml(const std::filesystem::path& content) {
    for (auto& entry : std::filesystem::recursive_directory_iterator(
             content, std::filesystem::directory_options::follow_directory_symlink)) {
        if (entry.path().extension() != ".xml") continue;
        pugi::xml_document doc;
        doc.load_file(entry.path().c_str());
        benchmark::DoNotOptimize(doc.first_child());
    }
}

struct Ratio {
    double measured = 0, reference = 0;
    void Report(benchmark::State& state, const char* target) {
        state.counters["ratio"] = reference > 0 ? measured / reference : 0;
        state.counters["measured_ms"] = 1e3 * measured / static_cast<double>(state.iterations());
        state.counters["reference_ms"] = 1e3 * reference / static_cast<double>(state.iterations());
        state.SetLabel(target);
    }
};

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    HoldToTwoCores();
    const auto content = bench::MakeWorkshopContent(kExtraItems, "load");
    engine::Console::SetStderr(false);
    std::set<std::string> pictures;
    {
        engine::Host probe(Options(content));
        if (!probe.Start()) {
            state.SkipWithError("the bench scene does not start");
            return;
        }
        FirstFrame(probe);
        pictures = Pictures(probe);
        if (probe.Finish() != 0) {
            state.SkipWithError("the bench scene has content errors");
            return;
        }
    }
    Ratio ratio;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            engine::Host host(Options(content));
            host.Start();
            FirstFrame(host);
            ratio.measured += Seconds(start);
            host.Finish();
        }
        start = Clock::now();
        ParseAllXml(content);
        const double bytes = bench::DecodeAll(content, pictures);
        ratio.reference += Seconds(start);
        state.counters["decoded_MiB"] = bytes / (1 << 20);
        state.SetIterationTime(Seconds(start));
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
    ratio.Report(state, "start / (parse + decode): target <= 1.0");
    std::filesystem::remove_all(content);
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// The pictures the Kitchen holds and the Workshop did not ask for.
std::set<std::string> NewPictures(engine::Host& host, const std::set<std::string>& before) {
    std::set<std::string> pictures;
    for (auto& p : Pictures(host))
        if (!before.count(p)) pictures.insert(p);
    return pictures;
}

// One switch from the Workshop's first frame to the Kitchen: `until` runs after the load
// and answers when the switch counts as done. The reference decodes the Kitchen's pictures.
template <class Until>
void SceneSwitch(benchmark::State& state, const char* tag, const char* target, Until until) {
    HoldToTwoCores();
    const auto content = bench::MakeWorkshopContent(kExtraItems, tag);
    engine::Console::SetStderr(false);
    Ratio ratio;
    std::set<std::string> pictures;
    for (auto _ : state) {
        engine::Host host(Options(content));
        if (!host.Start()) {
            state.SkipWithError("the bench scene does not start");
            return;
        }
        FirstFrame(host);
        const auto before = Pictures(host);
        auto start = Clock::now();
        if (!host.engine()->scenes().LoadSceneNow("Kitchen")) state.SkipWithError("no Kitchen");
        until(host, before);
        ratio.measured += Seconds(start);
        pictures = NewPictures(host, before);
        host.Finish();
        start = Clock::now();
        bench::DecodeAll(content, pictures);
        ratio.reference += Seconds(start);
        state.SetIterationTime(Seconds(start));
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
    ratio.Report(state, target);
    std::filesystem::remove_all(content);
}

void BM_SceneSwitch(benchmark::State& state) {
    SceneSwitch(state, "switch", "switch to ready / decode its pictures: target <= 1.3",
                [](engine::Host& host, const std::set<std::string>& before) {
                    host.StepFrame();
                    // Ready: every picture of the new scene a texture (the first scene's
                    // pictures its first frame did not show are not the switch's to wait for).
                    auto& textures = host.drawStack()->textures();
                    for (auto& p : textures.loadedPaths())
                        if (!before.count(p)) textures.Texture(p);
                });
}
BENCHMARK(BM_SceneSwitch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

void BM_SceneSwitchToFirstFrame(benchmark::State& state) {
    SceneSwitch(state, "switch-drawn", "switch to its first frame drawn / decode its pictures: target <= 1.3",
                [](engine::Host& host, const std::set<std::string>&) { FirstFrame(host); });
}
BENCHMARK(BM_SceneSwitchToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// Unloading: leaving the Workshop with 100, 1000 and 2000 more items for the small loading
// screen. "us_per_object" should stay flat as the items grow (unloading linear in objects).
void BM_UnloadWorkshop(benchmark::State& state) {
    const int extra = static_cast<int>(state.range(0));
    const auto content = bench::MakeWorkshopContent(extra, "unload-" + std::to_string(extra));
    engine::Console::SetStderr(false);
    double seconds = 0;
    for (auto _ : state) {
        engine::Host host(Options(content));
        if (!host.Start()) {
            state.SkipWithError("the bench scene does not start");
            return;
        }
        host.StepFrame();
        auto start = Clock::now();
        host.engine()->scenes().LoadSceneNow("LoadScreen");
        const double took = Seconds(start);
        seconds += took;
        state.SetIterationTime(took);
        host.Finish();
    }
    state.counters["us_per_object"] = 1e6 * seconds / static_cast<double>(state.iterations()) / (extra + 43);
    state.SetLabel("flat as objects grow: unloading linear in objects");
    std::filesystem::remove_all(content);
}
BENCHMARK(BM_UnloadWorkshop)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(4);

} // namespace

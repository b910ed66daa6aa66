// The update of a frame of the Workshop, headless, as the game runs it (input, the event
// system's pointer pass, updates, routines, tweens, layout; nothing drawn) with 1, 100 and
// 1000 findable items added to its own 43: the pointer resting over the room, and the
// pointer moving over it every frame. "of_frame" is the share of a 60 Hz frame one update takes; the target
// is at most 0.02 at 1000 items.
#include "workshop_content.h"

#include "engine/base/console.h"
#include "engine/host/host.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// Frames stepped before measuring: the scene's opening (fades, the first thought) is over.
constexpr int kWarmUpFrames = 240;

engine::RunOptions Options(const std::filesystem::path& content) {
    engine::RunOptions o;
    o.contentDir = content;
    o.freshDataDir = true;
    o.headless = true;
    o.width = kWidth;
    o.height = kHeight;
    o.dpi = 96;
    o.fixedDt = 1.0 / 60;
    o.scene = "Bench";
    return o;
}

void MovePointer(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void RunFrames(benchmark::State& state, bool moving) {
    const auto content = bench::MakeWorkshopContent(static_cast<int>(state.range(0)), "update");
    engine::Console::SetStderr(false);
    engine::Host host(Options(content));
    if (!host.Start()) {
        state.SkipWithError("the bench scene does not start");
        return;
    }
    MovePointer(kWidth / 2, kHeight / 2);
    for (int i = 0; i < kWarmUpFrames; ++i)
        host.StepFrame();
    int x = 0;
    for (auto _ : state) {
        if (moving) {
            x = (x + 7) % kWidth;
            MovePointer(x, kHeight / 3);
        }
        host.StepFrame();
    }
    state.counters["of_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel("target <= 0.02 at 1000");
    // A headless run ends with 1 when the content had errors: the figures would be of a
    // scene that is not the game's.
    if (host.Finish() != 0) state.SkipWithError("the bench scene has content errors");
    std::filesystem::remove_all(content);
}

void BM_WorkshopUpdateIdlePointer(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_WorkshopUpdateIdlePointer)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_WorkshopUpdateMovingPointer(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_WorkshopUpdateMovingPointer)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

// The main of every benchmark program: what a run contains is registered first, as the game's
// own main does, then the program's benchmarks run.
#include "engine/host/engine_types.h"
#include "ui/game_types.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

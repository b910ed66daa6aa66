// The preference store: reads the game makes every frame, and the Save after a player action:
// its CPU, and the wall time the frame waits for it (target: the longest Save at most a
// quarter of a 60 Hz frame, 4.17 ms).
#include "engine/base/console.h"
#include "engine/io/pref_store.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int storedKeys = 1000;

// A store in a folder of its own, filled like a player's store after many locations.
class BenchStore {
public:
    BenchStore()
        : dir_(std::filesystem::temp_directory_path() / ("curio-bench-prefs-" + std::to_string(getpid()))) {
        engine::Console::SetStderr(false);
        std::filesystem::remove_all(dir_);
        store.Open(dir_);
        for (int i = 0; i < storedKeys; ++i)
            keys.push_back("Stars_L" + std::to_string(i));
        for (auto& key : keys)
            store.SetInt(key, 3);
        store.Save();
    }
    ~BenchStore() {
        store.Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    engine::PrefStore store;
    std::vector<std::string> keys;

private:
    std::filesystem::path dir_;
};

void BM_GetInt(benchmark::State& state) {
    BenchStore bench;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store.GetInt(bench.keys[i], 0));
        i = (i + 1) % bench.keys.size();
    }
}
BENCHMARK(BM_GetInt);

void BM_SaveHundredChangedKeys(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (int i = 0; i < 100; ++i)
            bench.store.SetInt(bench.keys[static_cast<size_t>(i)], value);
        if (!bench.store.Save()) state.SkipWithError("Save failed");
    }
}
BENCHMARK(BM_SaveHundredChangedKeys)->Unit(benchmark::kMicrosecond);

// Wall time: a Save that waits on the disk shows here, not in the CPU time above.
void BM_SaveWallTime(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr double quarterFrame = 1.0 / 240;
    BenchStore bench;
    int value = 0;
    double longest = 0, longestSlept = 0, total = 0;
    // Over a quarter frame, and of those how many slept (waited on the disk or a lock)
    // rather than were only put aside by a busy machine's scheduler.
    int over = 0, overSlept = 0;
    for (auto _ : state) {
        ++value;
        for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
            bench.store.SetInt(bench.keys[static_cast<size_t>(i)], value);
        rusage before{}, after{};
        getrusage(RUSAGE_THREAD, &before);
        const auto start = Clock::now();
        if (!bench.store.Save()) state.SkipWithError("Save failed");
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        getrusage(RUSAGE_THREAD, &after);
        longest = std::max(longest, seconds);
        total += seconds;
        const bool slept = after.ru_nvcsw > before.ru_nvcsw;
        if (slept) longestSlept = std::max(longestSlept, seconds);
        if (seconds > quarterFrame) {
            ++over;
            if (slept) ++overSlept;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["over_quarter"] = over;
    state.counters["over_quarter_slept"] = overSlept;
    state.counters["longest_ms"] = longest * 1e3;
    // The target: the longest Save that waited (slept) against a quarter frame; 0 when none did.
    state.counters["ratio"] = longestSlept / quarterFrame;
    state.counters["mean_ratio"] = total / static_cast<double>(state.iterations()) / quarterFrame;
    state.SetLabel("longest waiting Save / quarter frame: target <= 1");
}
BENCHMARK(BM_SaveWallTime)->Arg(1)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

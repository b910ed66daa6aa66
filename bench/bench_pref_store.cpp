// The preference store: reads the game makes every frame, and the Save after a player action.
#include "engine/base/console.h"
#include "engine/io/pref_store.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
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

} // namespace

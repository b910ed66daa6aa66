// Peak memory of the game playing the Workshop at 2340x1080 (one frame drawn, for its
// screenshot, after 300 stepped), beside what its pictures take decoded: the largest
// resident size of a curio process (the kernel's account, wait4) over (the decoded bytes of
// every picture the run asked for + 40 MiB for code, fonts, sounds and the rest).
// Target: ratio <= 1.1. The pictures are counted in this process with the same run.
// CURIO=<binary> measures another build of the game (an older one, side by side).
#include "decode_pictures.h"

#include "engine/base/console.h"
#include "engine/host/host.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr int kWidth = 2340, kHeight = 1080;

fs::path Content() {
    return fs::path(CURIO_SOURCE_DIR) / "content";
}

fs::path FreshDir() {
    std::string pattern = (fs::temp_directory_path() / "curio-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// The decoded bytes of every picture a headless run of the Workshop asks for by its first drawn frame.
double PictureBytes() {
    engine::RunOptions o;
    o.contentDir = Content();
    o.freshDataDir = true;
    o.headless = true;
    o.width = kWidth;
    o.height = kHeight;
    o.dpi = 96;
    o.fixedDt = 1.0 / 60;
    o.scene = "Workshop";
    engine::Host host(o);
    if (!host.Start()) return 0;
    for (int i = 0; i < 3; ++i)
        host.StepFrame();
    host.drawStack()->canvases().DrawFrame();
    auto paths = host.drawStack()->textures().loadedPaths();
    host.Finish();
    return bench::DecodeAll(Content(), {paths.begin(), paths.end()});
}

// The largest resident size of one curio run, in bytes; 0 when it failed.
double PeakOfOneRun() {
    const fs::path data = FreshDir();
    const std::string shot = "299:" + (data / "shot.png").string();
    const char* other = std::getenv("CURIO");
    std::vector<std::string> args = {other && *other ? other : CURIO_BINARY,
                                     "--headless",
                                     "--content",
                                     Content().string(),
                                     "--scene",
                                     "Workshop",
                                     "--size",
                                     "2340x1080",
                                     "--frames",
                                     "300",
                                     "--fixed-dt",
                                     "0.0166",
                                     "--data-dir",
                                     data.string(),
                                     "--screenshot",
                                     shot};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    double peak = 0;
    if (spawned == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            peak = 1024.0 * static_cast<double>(usage.ru_maxrss);
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    return peak;
}

void BM_PeakMemoryWorkshop2340x1080(benchmark::State& state) {
    engine::Console::SetStderr(false);
    const double pictures = PictureBytes();
    if (pictures <= 0) {
        state.SkipWithError("the Workshop does not start");
        return;
    }
    std::vector<double> peaks;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double peak = PeakOfOneRun();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (peak <= 0) {
            state.SkipWithError("the curio run failed");
            return;
        }
        peaks.push_back(peak);
    }
    std::sort(peaks.begin(), peaks.end());
    const double median = peaks[peaks.size() / 2];
    constexpr double kMiB = 1 << 20;
    state.counters["peak_MiB"] = median / kMiB;
    state.counters["pictures_MiB"] = pictures / kMiB;
    state.counters["ratio"] = median / (pictures + 40 * kMiB);
    state.SetLabel("peak / (decoded pictures + 40 MiB): target <= 1.1");
}
BENCHMARK(BM_PeakMemoryWorkshop2340x1080)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

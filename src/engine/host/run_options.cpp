#include "engine/host/run_options.h"

#include "engine/platform/platform_settings.h"

namespace engine {

namespace {

constexpr std::uint64_t kDefaultHeadlessFrames = 600;
constexpr double kRecordFrameTime = 1.0 / 60.0;

// A replay takes the recorded run's start, clock and screen; flags given anyway win.
void ApplyRecord(const CommandLine& cl, RunOptions& o) {
    const RecordHeader& h = o.replay->header;
    if (cl.scene.empty()) o.scene = h.scene;
    if (!cl.seed) o.seed = h.seed;
    o.fixedDt = cl.fixedDt > 0 ? cl.fixedDt : h.frameTime;
    if (!cl.sizeGiven) {
        o.width = h.width;
        o.height = h.height;
    }
    if (cl.dpi <= 0) o.dpi = h.dpi;
    // A replay is watched only when a window is asked for.
    o.headless = cl.headless || PlatformSettings::Get("REPLAY_WINDOW") != "1";
    if (!cl.frames) o.frames = o.replay->LastFrame();
    if (cl.dataDir == CommandLine::DefaultDataDir()) o.freshDataDir = true;
}

} // namespace

std::optional<RunOptions> RunOptions::From(const CommandLine& cl, const std::filesystem::path& contentDir,
                                           std::string& error) {
    int status = 0;
    return From(cl, contentDir, error, status);
}

std::optional<RunOptions> RunOptions::From(const CommandLine& cl, const std::filesystem::path& contentDir,
                                           std::string& error, int& status) {
    RunOptions o;
    o.contentDir = contentDir;
    o.dataDir = cl.dataDir;
    o.headless = cl.headless;
    o.width = cl.width;
    o.height = cl.height;
    o.dpi = cl.dpi;
    o.fixedDt = cl.fixedDt;
    o.seed = cl.seed.value_or(1);
    o.scene = cl.scene;
    o.frames = cl.frames;
    o.screenshots = cl.screenshots;
    o.recordFile = cl.recordFile;
    o.development = cl.dev;
    o.verbose = cl.verbose;
    if (!cl.replayFile.empty()) {
        std::string why;
        o.replay = InputRecord::Load(cl.replayFile, why);
        if (!o.replay) {
            error = "curio: " + why + "; the replay stops";
            status = 1;
            return std::nullopt;
        }
        ApplyRecord(cl, o);
    }
    // A recorded run keeps a fixed clock, so that its replay steps the same frames.
    if (!o.recordFile.empty() && o.fixedDt <= 0) o.fixedDt = kRecordFrameTime;
    if (o.headless && !o.frames) o.frames = kDefaultHeadlessFrames;
    if (o.headless && o.dpi <= 0) o.dpi = 96;
    return o;
}

} // namespace engine

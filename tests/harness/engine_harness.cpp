/*
 * Runs an engine for tests on temporary folders and advances it by a fixed frame time. The
 * constructor fills one configuration, which Restart uses again, so both runs share content, data
 * and seed. Scenes and the build list have to be written before LoadScene needs them.
 */
#include "harness/engine_harness.h"

#include "engine/core/scene_manager.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

// The process id separates test programs running at once, and the counter separates folders within
// one program.
TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("curio-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

void TempDir::Write(std::string_view relative, std::string_view text) const {
    fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
}

fs::path DemoContent() {
    return fs::path(CURIO_SOURCE_DIR) / "content";
}

EngineHarness::EngineHarness(fs::path contentDir, double frameTime, std::uint64_t seed)
    : frameTime_(frameTime) {
    engine::Console::SetStderr(std::getenv("CURIO_TEST_LOG") != nullptr);
    if (contentDir.empty()) {
        ownContent_ = std::make_unique<TempDir>();
        contentDir = ownContent_->path();
    }
    contentDir_ = contentDir;
    config_.contentDir = contentDir_;
    config_.dataDir = data_.path();
    config_.fixedFrameTime = frameTime;
    config_.seed = seed;
    config_.headless = true;
    engine_ = std::make_unique<engine::Engine>(config_);
}

void EngineHarness::Restart() {
    // The old engine has to be gone before the new one is built; assigning alone would let both
    // exist for a moment.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(config_);
}

EngineHarness::~EngineHarness() {
    // Ends the engine while the configuration, log and folders still exist.
    engine_.reset();
    engine::Console::SetStderr(true);
}

void EngineHarness::WriteContent(std::string_view relative, std::string_view text) const {
    fs::path file = contentDir_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
}

void EngineHarness::WriteBuildList(std::initializer_list<const char*> sceneNames) const {
    std::string xml = "<build>\n";
    for (auto* n : sceneNames)
        xml += std::string("  <scene name=\"") + n + "\" file=\"Scenes/" + n + "\"/>\n";
    xml += "</build>\n";
    WriteContent("build.xml", xml);
}

bool EngineHarness::LoadScene(std::string_view name) {
    auto& scenes = engine_->scenes();
    // The build list is read only while no scenes are known, so later loads reuse it.
    if (scenes.sceneCountInBuildSettings() == 0 && !scenes.LoadBuildList()) return false;
    return scenes.LoadSceneNow(name);
}

void EngineHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_->Step(frameTime_);
}

void EngineHarness::StepSeconds(double seconds) {
    // Rounds up to whole frames, so 0.01 s at 1/60 is one frame. The small subtraction stops float
    // error from adding a frame to an exact multiple.
    int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-9));
    Step(frames);
}

std::string EngineHarness::Problems() const {
    std::string out;
    for (auto& l : log_.Lines())
        if (l.level != engine::LogLevel::Info)
            out += std::string(engine::Console::LevelName(l.level)) + ": " + l.text + "\n";
    return out;
}

} // namespace testing_support

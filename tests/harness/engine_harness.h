#pragma once
// The test harness: an engine on a content folder (the demo's or a fixture written by
// the test), a fresh data folder, a fixed frame time and a log the test can read.
#include "engine/base/console.h"
#include "engine/core/engine.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace testing_support {

// A temporary folder removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes a file below the folder, creating its parent folders.
    void Write(std::string_view relative, std::string_view text) const;

private:
    std::filesystem::path path_;
};

// The demo content shipped in the repository.
std::filesystem::path DemoContent();

// Provides `service` as S to the running engine while this object lives: a test's stand-in for
// the part of the game that would provide it.
template <class S> class ScopedService {
public:
    explicit ScopedService(S* service) : service_(service) { engine::ProvideService<S>(service); }
    ~ScopedService() { engine::WithdrawService<S>(service_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    S* service_;
};

class EngineHarness {
public:
    // An engine on `contentDir` (a fresh empty content folder when empty), frame time 1/60 s.
    explicit EngineHarness(std::filesystem::path contentDir = {}, double frameTime = 1.0 / 60.0,
                           std::uint64_t seed = 1);
    ~EngineHarness();

    engine::Engine& engine() { return *engine_; }
    engine::LogCapture& log() { return log_; }
    const std::filesystem::path& contentDir() const { return contentDir_; }
    const std::filesystem::path& dataDir() const { return data_.path(); }
    // Writes a content file (scene, template, build list, resource) for this test.
    void WriteContent(std::string_view relative, std::string_view text) const;
    // Writes content/build.xml naming scenes "Scenes/<name>" in this order.
    void WriteBuildList(std::initializer_list<const char*> sceneNames) const;

    // Ends this run and starts a new engine on the same content and data folders, as a player
    // quitting and starting the game again.
    void Restart();

    bool LoadScene(std::string_view name);
    void Step(int frames = 1);
    // Steps until `seconds` of frame time have passed.
    void StepSeconds(double seconds);
    // Errors and warnings the log holds, as one text for failure messages.
    std::string Problems() const;

private:
    TempDir data_;
    std::unique_ptr<TempDir> ownContent_;
    std::filesystem::path contentDir_;
    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    engine::EngineConfig config_;
    double frameTime_;
};

} // namespace testing_support

#pragma once
// The program's frame loop: opens SDL, the engine and every backend for one run, loads the
// first scene and runs it in a window (real time, paced to the target frame rate, until the
// window closes) or headless (a fixed number of frames, pictures drawn offscreen only for
// screenshots), recording or replaying input as asked. SIGTERM and SIGINT end the run between
// frames, saving the store (see StopSignal).
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/host/draw_stack.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/run_options.h"
#include "engine/host/stop_signal.h"
#include "engine/input/input_recorder.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input.h"
#include "engine/text/font_library.h"
#include "engine/text/ttf_font_metrics.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Host {
public:
    explicit Host(RunOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Runs the game: 0 when it ran, 1 when a headless run met content errors, 2 when it
    // could not start, 128 + the signal's number when SIGTERM or SIGINT stopped it.
    int Run();
    // Run for a process that ends with this run (the game's main): shutting down does not
    // wait for the sound device to close (SDL waits out its last buffers, tens of
    // milliseconds); the system takes the device back as the process ends.
    int RunToExit();

    // Runs `hook` once the engine and the backends are made, before the first scene loads:
    // tools that join a run (the --dev reloader and overlay) add theirs before Start.
    void AddStartHook(std::function<void(Engine&)> hook) { startHooks_.push_back(std::move(hook)); }

    // Run in pieces (tests drive frames one by one): opens everything and loads the first
    // scene; false when the run cannot start.
    bool Start();
    // Steps one frame; false once the run is over (quit, a stop signal, or its frames are done).
    bool StepFrame();
    // Closes the record, the backends, the engine and SDL; the exit status Run would give.
    int Finish();

    // Feeds an event to the next frame's input phase as though the player made it (a tool
    // that plays the game, such as autoplay): it goes through the same input system as the
    // platform's events and a replay's, after them, and a record keeps it.
    void Inject(InputEvent event) { injected_.push_back(std::move(event)); }

    // The frames stepped so far.
    std::uint64_t framesRun() const { return framesRun_; }
    // Null before Start and after Finish.
    Engine* engine() { return engine_.get(); }
    DrawStack* drawStack() { return draw_.get(); }

private:
    bool OpenSdl();
    void MakeEngine();
    bool OpenBackends();
    bool LoadFirstScene();

    void InputPhase();
    void CollectSdlEvents(std::vector<InputEvent>& out);
    void CollectReplayEvents(std::vector<InputEvent>& out);
    // Window-level events: size, full screen, quit. False for the game's own input.
    void ApplyHostEvent(const InputEvent& event);
    bool IsFullScreenToggle(const SDL_Event& event) const;
    void RequestFullScreen(bool on);
    void PushResize(int width, int height, std::vector<InputEvent>& out);
    // A headless run draws at the size a resize asks for, when it can.
    void ResizeHeadless(Vector2 size);
    void DrawPhase();
    bool ScreenshotDue(std::uint64_t frame) const;
    void ReportScreen();
    // Sets the exit status 1 of a headless run whose content had errors, and says so.
    void ReportContentErrors();
    // Saves the store of a run a stop signal ended and sets its exit status.
    void SaveOnStop(int signal);

    RunOptions options_;
    bool sdlOpen_ = false;
    bool processEnds_ = false; // RunToExit: nothing waits for the sound device at the end
    std::filesystem::path freshData_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<StopSignal> stop_;
    FontLibrary fonts_;
    std::unique_ptr<TtfFontMetrics> metrics_;
    std::unique_ptr<DrawStack> draw_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<InputSystem> input_;
    SdlInput sdlInput_;
    InputRecorder recorder_;
    size_t replayCursor_ = 0;
    std::vector<InputEvent> pendingHostEvents_;
    std::vector<InputEvent> injected_;
    std::vector<std::function<void(Engine&)>> startHooks_;
    FramePacer pacer_;
    std::vector<bool> screenshotsTaken_;
    std::uint64_t framesRun_ = 0;
    int finishedStatus_ = 0;
    bool fullScreen_ = false;
    std::pair<int, int> sizeSent_{0, 0};
};

} // namespace engine

#include "engine/host/host.h"

#include "engine/base/console.h"
#include "engine/base/time.h"
#include "engine/core/content_errors.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/link_launcher.h"
#include "engine/platform/screen.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// A folder of the run's own: mkdtemp makes it new (never one an earlier run left behind) and
// private (0700). Empty when none can be made; the store then keeps values in memory only.
std::filesystem::path MakeFreshDataDir() {
    std::error_code ec;
    const auto temp = std::filesystem::temp_directory_path(ec);
    std::string pattern = ((ec ? std::filesystem::path("/tmp") : temp) / "curio-replay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        Console::Error("curio: no fresh data folder could be made like " + pattern + ": " +
                       std::strerror(errno));
        return {};
    }
    return pattern;
}

bool IsKey(const SDL_Event& e, SDL_Keycode key) {
    return e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == key;
}

} // namespace

Host::Host(RunOptions options) : options_(std::move(options)) {}

Host::~Host() {
    Finish();
}

int Host::Run() {
    if (!Start()) {
        Finish();
        return 2;
    }
    while (StepFrame()) {
    }
    return Finish();
}

int Host::RunToExit() {
    processEnds_ = true;
    return Run();
}

bool Host::Start() {
    if (!OpenSdl()) return false;
    MakeEngine();
    stop_ = std::make_unique<StopSignal>(&engine_->prefs(), freshData_);
    if (!OpenBackends()) return false;
    for (auto& hook : startHooks_)
        hook(*engine_);
    return LoadFirstScene();
}

bool Host::OpenSdl() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SIGTERM and SIGINT are StopSignal's, not a quit event SDL would queue.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Headless runs read events too: a test may push them, and a recording keeps them.
    const Uint32 flags =
        options_.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
    if (SDL_Init(flags) != 0) {
        Console::Error(std::string("curio: SDL cannot start: ") + SDL_GetError());
        return false;
    }
    sdlOpen_ = true;
    return true;
}

void Host::MakeEngine() {
    EngineConfig config;
    config.contentDir = options_.contentDir;
    if (options_.freshDataDir) freshData_ = MakeFreshDataDir();
    config.dataDir = options_.freshDataDir ? freshData_ : options_.dataDir;
    config.fixedFrameTime = options_.fixedDt;
    config.seed = options_.seed;
    config.development = options_.development;
    config.verbose = options_.verbose;
    config.headless = options_.headless;
    engine_ = std::make_unique<Engine>(config);
}

bool Host::OpenBackends() {
    draw_ = DrawStack::Open(options_.headless, options_.width, options_.height, fonts_);
    if (!draw_) return false;
    metrics_ = std::make_unique<TtfFontMetrics>(fonts_);
    audio_ = std::make_unique<AudioDevice>(options_.headless);
    InputMap map = InputMap::Defaults();
    if (auto file = Resources::LocateContent("input", {".xml"})) map.Load(*file);
    input_ = std::make_unique<InputSystem>(std::move(map));
    if (options_.dpi <= 0) {
        float ddpi = 0;
        options_.dpi = SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 ? ddpi : 96.0f;
    }
    if (!options_.headless) {
        Application::SetLinkOpener(LinkLauncher::Open);
        Screen::SetFullScreenHandler([this](bool on) { RequestFullScreen(on); });
    }
    ReportScreen();
    screenshotsTaken_.assign(options_.screenshots.size(), false);
    // Input first: the event system's own hook reads what this one fills.
    engine_->AddPhaseHook(FramePhase::Input, [this] { InputPhase(); });
    engine_->AddPhaseHook(FramePhase::Draw, [this] { DrawPhase(); });
    // A new scene's pictures are decoded before those the old one left undecoded.
    engine_->scenes().sceneLoading.AddListener([this] {
        if (draw_) draw_->textures().StartBatch();
    });
    if (options_.recordFile.empty()) return true;
    RecordHeader header{options_.scene,           options_.seed, options_.fixedDt, draw_->target().width(),
                        draw_->target().height(), options_.dpi};
    return recorder_.Open(options_.recordFile, header);
}

bool Host::LoadFirstScene() {
    auto& scenes = engine_->scenes();
    // Broken content is counted and the run goes on with what could be read; only a start
    // scene that the build list does not name stops it, as a bad flag does.
    if (!scenes.LoadBuildList()) return true;
    if (options_.scene.empty()) {
        scenes.LoadSceneNow(0);
        return true;
    }
    if (scenes.IndexOf(options_.scene) < 0) {
        Console::Error("curio: the scene \"" + options_.scene + "\" is not in the build list");
        return false;
    }
    scenes.LoadSceneNow(options_.scene);
    return true;
}

void Host::ReportScreen() {
    sizeSent_ = {draw_->target().width(), draw_->target().height()};
    Screen::Report(draw_->target().width(), draw_->target().height(), options_.dpi, fullScreen_);
}

bool Host::StepFrame() {
    if (!engine_ || engine_->quitRequested() || (stop_ && stop_->Received())) return false;
    if (options_.frames && framesRun_ >= *options_.frames) return false;
    const bool realTime = !options_.headless;
    const double dt = realTime ? pacer_.Tick() : (options_.fixedDt > 0 ? options_.fixedDt : 1.0 / 60.0);
    engine_->Step(dt);
    ++framesRun_;
    // The last frame of a counted run is not waited out: the run ends as soon as it is shown.
    const bool last = options_.frames && framesRun_ >= *options_.frames;
    if (realTime && !last) pacer_.Wait();
    return true;
}

int Host::Finish() {
    if (!engine_ && !sdlOpen_) return finishedStatus_;
    // The watchdog goes first: from here on nothing else runs beside this thread.
    const int signal = stop_ ? stop_->Received() : 0;
    stop_.reset();
    if (engine_) ReportContentErrors();
    if (signal && engine_) SaveOnStop(signal);
    if (recorder_.isOpen()) recorder_.Close(Time::frameCount());
    // Tools that drive headless runs (the soak run) read how far a run got.
    if (options_.headless) Console::Info("HOST: " + std::to_string(framesRun_) + " frames stepped");
    for (size_t i = 0; i < screenshotsTaken_.size(); ++i)
        if (!screenshotsTaken_[i])
            Console::Warning("RENDER: the run ended before frame " +
                             std::to_string(options_.screenshots[i].frame) + "; no screenshot \"" +
                             options_.screenshots[i].file + "\"");
    screenshotsTaken_.clear();
    Application::SetLinkOpener(nullptr);
    Screen::SetFullScreenHandler(nullptr);
    // The mixer waits out its last buffers while it closes: that wait runs beside the rest.
    if (audio_) audio_->BeginClose();
    engine_.reset();
    input_.reset();
    // A mixer still closing when the process ends is left to the system, and with it SDL.
    const bool leaveSdl = processEnds_ && audio_ && audio_->LeaveClosing();
    audio_.reset();
    metrics_.reset();
    draw_.reset();
    fonts_.Clear();
    if (!freshData_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(freshData_, ec);
        freshData_.clear();
    }
    if (sdlOpen_ && !leaveSdl) SDL_Quit();
    sdlOpen_ = false;
    return finishedStatus_;
}

void Host::SaveOnStop(int signal) {
    finishedStatus_ = StopSignal::ExitStatus(signal);
    PrefStore& store = engine_->prefs();
    const bool saved = !store.IsOpen() || store.Save();
    Console::Info(std::string("curio: stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM") +
                  " after frame " + std::to_string(framesRun_) + (saved ? "; the store is saved" : ""));
}

void Host::ReportContentErrors() {
    const int errors = ContentErrors::Total();
    if (!options_.headless || errors == 0) return;
    finishedStatus_ = 1;
    const int unshown = ContentErrors::Unshown();
    std::string where = "see the lines above";
    if (unshown == errors)
        where = "run with --dev to see them";
    else if (unshown > 0)
        where = "see the lines above; " + std::to_string(unshown) + " of them show only with --dev";
    Console::Error("curio: " + std::to_string(errors) + " content error(s); " + where);
}

void Host::InputPhase() {
    std::vector<InputEvent> events;
    events.swap(pendingHostEvents_);
    if (options_.replay)
        CollectReplayEvents(events);
    else
        CollectSdlEvents(events);
    events.insert(events.end(), injected_.begin(), injected_.end());
    injected_.clear();
    input_->BeginFrame();
    const std::uint64_t frame = Time::frameCount();
    for (auto& e : events) {
        recorder_.Write(frame, e);
        ApplyHostEvent(e);
        input_->Apply(e);
    }
    input_->EndFrame();
    recorder_.EndFrame();
}

void Host::CollectReplayEvents(std::vector<InputEvent>& out) {
    // A watched replay still answers the window's own close button.
    if (!options_.headless) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) engine_->RequestQuit();
    }
    const auto& events = options_.replay->events;
    const std::uint64_t frame = Time::frameCount();
    while (replayCursor_ < events.size() && events[replayCursor_].frame <= frame)
        out.push_back(events[replayCursor_++].event);
}

bool Host::IsFullScreenToggle(const SDL_Event& e) const {
    if (IsKey(e, SDLK_F11)) return true;
    return IsKey(e, SDLK_RETURN) && (e.key.keysym.mod & KMOD_ALT) != 0;
}

void Host::CollectSdlEvents(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            out.push_back(InputEvent{InputEventKind::Quit});
            continue;
        }
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            PushResize(e.window.data1, e.window.data2, out);
            continue;
        }
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            // The window system lost what the window showed: the next frame is drawn whole.
            draw_->canvases().Invalidate();
            continue;
        }
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                          e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
            Application::SetFocused(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            continue;
        }
        if (IsFullScreenToggle(e)) RequestFullScreen(!fullScreen_);
        sdlInput_.Translate(e, draw_->target().width(), draw_->target().height(), out);
    }
    std::vector<InputEvent> later;
    later.swap(pendingHostEvents_);
    out.insert(out.end(), later.begin(), later.end());
    // Some window systems change the size without saying so (full screen without a window
    // manager): the drawable's own size is the truth.
    PushResize(draw_->target().width(), draw_->target().height(), out);
}

void Host::PushResize(int width, int height, std::vector<InputEvent>& out) {
    // The window's event and the size check of the same change make one event.
    if (width == sizeSent_.first && height == sizeSent_.second) return;
    sizeSent_ = {width, height};
    InputEvent resize{InputEventKind::Resize};
    resize.position = {static_cast<float>(width), static_cast<float>(height)};
    out.push_back(resize);
}

void Host::RequestFullScreen(bool on) {
    draw_->target().SetFullScreen(on);
    InputEvent e{InputEventKind::FullScreen};
    e.value = draw_->target().fullScreen() ? 1.0f : 0.0f;
    pendingHostEvents_.push_back(e);
}

void Host::ApplyHostEvent(const InputEvent& e) {
    switch (e.kind) {
    case InputEventKind::Quit:
        engine_->RequestQuit();
        return;
    case InputEventKind::FullScreen:
        fullScreen_ = e.value != 0;
        if (options_.replay) draw_->target().SetFullScreen(fullScreen_);
        ReportScreen();
        return;
    case InputEventKind::Resize:
        ResizeHeadless(e.position);
        ReportScreen();
        return;
    default:
        return;
    }
}

void Host::ResizeHeadless(Vector2 size) {
    const auto side = [](float v) { return v >= 1 && v <= static_cast<float>(kLargestScreenSide); };
    if (!options_.headless || !side(size.x) || !side(size.y)) return;
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (w == draw_->target().width() && h == draw_->target().height()) return;
    // The old target stays until the new one is there: a size that cannot be had keeps it.
    auto resized = DrawStack::Open(true, w, h, fonts_);
    if (!resized) {
        Console::Error("RENDER: no " + std::to_string(w) + "x" + std::to_string(h) +
                       " target; the screen stays " + std::to_string(draw_->target().width()) + "x" +
                       std::to_string(draw_->target().height()));
        return;
    }
    draw_ = std::move(resized);
}

bool Host::ScreenshotDue(std::uint64_t frame) const {
    for (auto& s : options_.screenshots)
        if (s.frame == frame) return true;
    return false;
}

void Host::DrawPhase() {
    const std::uint64_t frame = Time::frameCount();
    const bool shot = ScreenshotDue(frame);
    // Headless runs draw only the frames someone will look at.
    if (!draw_ || (options_.headless && !shot)) return;
    draw_->Draw();
    for (size_t i = 0; i < options_.screenshots.size(); ++i) {
        if (options_.screenshots[i].frame != frame) continue;
        draw_->target().SavePng(options_.screenshots[i].file);
        screenshotsTaken_[i] = true;
    }
}

} // namespace engine

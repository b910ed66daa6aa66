#include "engine/host/host.h"

#include "engine/base/console.h"
#include "engine/base/time.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/link_launcher.h"
#include "engine/platform/screen.h"

#include <random>

namespace engine {

namespace {

std::filesystem::path MakeFreshDataDir() {
    std::random_device device;
    auto dir = std::filesystem::temp_directory_path() / ("curio-replay-" + std::to_string(device()));
    std::filesystem::create_directories(dir);
    return dir;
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

bool Host::Start() {
    if (!OpenSdl()) return false;
    MakeEngine();
    if (!OpenBackends()) return false;
    return LoadFirstScene();
}

bool Host::OpenSdl() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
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
    engine_->scenes().sceneLoaded.AddListener(
        [this](Scene&) { contentErrors_ += engine_->scenes().lastLoadErrors(); });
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
    if (options_.recordFile.empty()) return true;
    RecordHeader header{options_.scene,           options_.seed, options_.fixedDt, draw_->target().width(),
                        draw_->target().height(), options_.dpi};
    return recorder_.Open(options_.recordFile, header);
}

bool Host::LoadFirstScene() {
    auto& scenes = engine_->scenes();
    if (!scenes.LoadBuildList()) return false;
    return options_.scene.empty() ? scenes.LoadSceneNow(0) : scenes.LoadSceneNow(options_.scene);
}

void Host::ReportScreen() {
    sizeSent_ = {draw_->target().width(), draw_->target().height()};
    Screen::Report(draw_->target().width(), draw_->target().height(), options_.dpi, fullScreen_);
}

bool Host::StepFrame() {
    if (!engine_ || engine_->quitRequested()) return false;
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
    finishedStatus_ = options_.headless && contentErrors_ > 0 ? 1 : 0;
    if (finishedStatus_ == 1)
        Console::Error("curio: " + std::to_string(contentErrors_) + " content error(s); see the lines above");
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
    engine_.reset();
    input_.reset();
    audio_.reset();
    metrics_.reset();
    draw_.reset();
    fonts_.Clear();
    if (!freshData_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(freshData_, ec);
        freshData_.clear();
    }
    if (sdlOpen_) SDL_Quit();
    sdlOpen_ = false;
    return finishedStatus_;
}

void Host::InputPhase() {
    std::vector<InputEvent> events;
    events.swap(pendingHostEvents_);
    if (options_.replay)
        CollectReplayEvents(events);
    else
        CollectSdlEvents(events);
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
    case InputEventKind::Resize: {
        const int w = static_cast<int>(e.position.x), h = static_cast<int>(e.position.y);
        if (options_.headless && w > 0 && h > 0 &&
            (w != draw_->target().width() || h != draw_->target().height())) {
            draw_.reset();
            draw_ = DrawStack::Open(true, w, h, fonts_);
        }
        ReportScreen();
        return;
    }
    default:
        return;
    }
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

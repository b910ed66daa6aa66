// The Workshop's drawn frame in the software target, beside a bare SDL program that makes
// the same calls for the same frame: clears the screen and copies every picture and text
// of the frame's draw list to its place. Both run in the same loop, a frame of each in
// turn, on renderers of their own, so a slow spell of the machine falls on both alike.
// The scene is the real one (content/Scenes/Workshop.xml with its HUD), at 1280x720 and
// 2340x1080, still (after its opening thought) and while objects are found one after
// another, each flying out while the task panel strikes its word.
//   mode 0: the renderer redrawing every pixel every frame (as it did before drawing only
//           changes); mode 1: as the game draws now.
// Each line gives "ratio" (engine frame / bare frame) beside its target.
#include "engine/base/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/alpha_mask.h"
#include "engine/graphics/canvas_walker.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture_info.h"
#include "engine/host/draw_stack.h"
#include "engine/platform/screen.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_target.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/text/ttf_font_metrics.h"
#include "play/game_logic_find.h"
#include "play/pick_item.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <variant>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One SDL call of the bare program.
struct BareCopy {
    SDL_Texture* texture = nullptr;
    SDL_Rect src{0, 0, 1, 1};
    SDL_FRect dst{};
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
    std::optional<SDL_Rect> clip; // set before the copy
};

// The bare program: its own renderer, pictures and rendered texts, and the frame's calls.
class BareProgram {
public:
    BareProgram(int width, int height, engine::FontLibrary& fonts)
        : target_(engine::RenderTarget::OpenOffscreen(width, height)), textures_(target_->renderer()),
          texts_(target_->renderer(), fonts), height_(height) {}

    // The calls that draw `list` (pictures are loaded and texts rendered here, not in Play).
    void Capture(const engine::DrawList& list) {
        copies_.clear();
        std::optional<SDL_Rect> clip;
        for (const engine::DrawCommand& command : list.commands()) {
            if (const auto* c = std::get_if<engine::ClipCommand>(&command)) {
                clip = SDL_Rect{static_cast<int>(std::lround(c->screen.x)),
                                static_cast<int>(std::lround(height_ - c->screen.yMax())),
                                static_cast<int>(std::lround(c->screen.width)),
                                static_cast<int>(std::lround(c->screen.height))};
            } else if (const auto* q = std::get_if<engine::QuadCommand>(&command)) {
                AddQuad(*q, clip);
            } else if (const auto* f = std::get_if<engine::FanCommand>(&command)) {
                AddQuad(f->quad, clip);
            } else {
                AddText(std::get<engine::TextCommand>(command), clip);
            }
        }
        texts_.Sweep();
    }

    void Play() {
        SDL_Renderer* r = target_->renderer();
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const BareCopy& c : copies_) {
            if (c.clip) SDL_RenderSetClipRect(r, &*c.clip);
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            if (c.degrees == 0 && c.flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
            else
                SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, c.degrees, nullptr, c.flip);
        }
        SDL_RenderFlush(r);
    }
    std::size_t calls() const { return copies_.size(); }

private:
    void AddQuad(const engine::QuadCommand& q, std::optional<SDL_Rect>& clip) {
        SDL_Texture* t = q.texture.empty() ? nullptr : textures_.Texture(q.texture);
        engine::Rect pixels = q.pixels;
        if (!t) {
            t = textures_.White();
            pixels = {0, 0, 1, 1};
        }
        int tw = 1, th = 1;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        const SDL_Rect src{static_cast<int>(pixels.x), static_cast<int>(th - pixels.yMax()),
                           std::max(1, static_cast<int>(pixels.width)),
                           std::max(1, static_cast<int>(pixels.height))};
        Add(t, src, q.local, q.placement, q.color, clip);
    }
    void AddText(const engine::TextCommand& text, std::optional<SDL_Rect>& clip) {
        const auto p = texts_.Prepare(text);
        if (!p.texture) return;
        int tw = 1, th = 1;
        SDL_QueryTexture(p.texture, nullptr, nullptr, &tw, &th);
        Add(p.texture, {0, 0, tw, th}, p.local, text.placement, text.color, clip);
    }
    // Upright copies by their corners, turned ones about their centre.
    void Add(SDL_Texture* t, SDL_Rect src, engine::Rect local, const engine::DrawPlacement& at,
             engine::Color color, std::optional<SDL_Rect>& clip) {
        if (local.width <= 0 || local.height <= 0 || color.a <= 0) return;
        const engine::Affine2D& m = at.toWorld;
        auto screen = [&](engine::Vector2 p) {
            const engine::Vector2 w = m.Apply(p) + at.screenOrigin;
            return SDL_FPoint{w.x, static_cast<float>(height_) - w.y};
        };
        BareCopy c;
        c.texture = t;
        c.src = src;
        c.color = engine::ToSdlColor(color);
        c.clip = clip;
        clip.reset();
        if (std::abs(m.b) < 1e-4f && std::abs(m.c) < 1e-4f) {
            const SDL_FPoint a = screen(local.min()), b = screen(local.max());
            c.dst = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
            c.flip = static_cast<SDL_RendererFlip>((m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                   (m.d < 0 ? SDL_FLIP_VERTICAL : 0));
        } else {
            const bool mirrored = m.Determinant() < 0;
            const engine::Vector2 x = mirrored ? engine::Vector2{-m.a, -m.b} : engine::Vector2{m.a, m.b};
            const float w = x.Length() * local.width, h = engine::Vector2{m.c, m.d}.Length() * local.height;
            const SDL_FPoint centre = screen(local.center());
            c.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
            c.degrees = -std::atan2(x.y, x.x) * 180.0 / 3.14159265358979323846;
            c.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        }
        copies_.push_back(c);
    }

    std::unique_ptr<engine::RenderTarget> target_;
    engine::TextureCache textures_;
    engine::TextRenderer texts_;
    float height_;
    std::vector<BareCopy> copies_;
};

// The Workshop as the game runs it headless, with its own software target.
struct Workshop {
    fs::path data = fs::temp_directory_path() / ("curio-bench-workshop-" + std::to_string(::getpid()));
    engine::FontLibrary fonts;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::DrawStack> draw;
    std::unique_ptr<engine::TtfFontMetrics> metrics;
    std::unique_ptr<BareProgram> bare;
    engine::DrawList list;
    bool loaded = false;

    Workshop(int width, int height, bool onlyChanges) {
        engine::Console::SetStderr(false);
        fs::create_directories(data);
        engine::EngineConfig config;
        config.contentDir = fs::path(CURIO_SOURCE_DIR) / "content";
        config.dataDir = data;
        config.headless = true;
        config.fixedFrameTime = 1.0 / 60;
        engine = std::make_unique<engine::Engine>(config);
        draw = engine::DrawStack::Open(true, width, height, fonts);
        draw->canvases().SetSoftware(onlyChanges, onlyChanges);
        bare = std::make_unique<BareProgram>(width, height, fonts);
        // The game's own cache answers the layout's and the taps' questions.
        engine::TextureInfo::SetCurrent(&draw->textures());
        engine::AlphaMask::SetCurrent(&draw->textures());
        metrics = std::make_unique<engine::TtfFontMetrics>(fonts);
        engine::Screen::Report(width, height, 96, false);
        engine->scenes().LoadBuildList();
        loaded = engine->scenes().LoadSceneNow("Workshop");
        if (!loaded) return;
        // Past the opening thought, to the task list.
        for (int i = 0; i < 300; ++i)
            engine->Step(1.0 / 60);
    }
    ~Workshop() {
        bare.reset();
        metrics.reset();
        draw.reset();
        engine.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }

    // Finds the next object of the task list once the last one has flown.
    void KeepFinding(engine::Ref<engine::GameObject>& flying) {
        if (flying) return;
        auto* logic = game::GameLogicFind::Instance.Get();
        if (!logic || logic->activeItems.empty()) return;
        flying = logic->activeItems.front();
        auto* pick = flying ? flying->GetComponent<game::PickItem>() : nullptr;
        if (!pick) return;
        pick->Pick();
        ++finds;
    }
    int finds = 0;
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_WorkshopFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const bool animating = state.range(2) != 0, onlyChanges = state.range(3) != 0;
    Workshop w(width, height, onlyChanges);
    if (!w.loaded || !game::GameLogicFind::Instance)
        state.SkipWithError("the Workshop did not load with its find game");
    engine::Ref<engine::GameObject> flying;
    double engineTime = 0, bareTime = 0;
    long long drawnPixels = 0;
    for (auto _ : state) {
        if (animating) w.KeepFinding(flying);
        w.engine->Step(1.0 / 60);
        const auto t0 = Clock::now();
        w.draw->canvases().DrawFrame();
        const auto t1 = Clock::now();
        w.list.Clear();
        engine::CanvasWalker::Submit(w.list);
        w.bare->Capture(w.list);
        const auto t2 = Clock::now();
        w.bare->Play();
        const auto t3 = Clock::now();
        engineTime += Seconds(t1 - t0);
        bareTime += Seconds(t3 - t2);
        state.SetIterationTime(Seconds(t1 - t0));
        for (const auto& r : w.draw->canvases().drawnRects())
            drawnPixels += r.area();
    }
    const double n = static_cast<double>(state.iterations());
    const double ratio = bareTime > 0 ? engineTime / bareTime : 0;
    const double target = animating ? 0.5 : 0.1;
    state.counters["bare_ms"] = 1000 * bareTime / n;
    state.counters["ratio"] = ratio;
    state.counters["target"] = target;
    state.counters["drawn_share"] = static_cast<double>(drawnPixels) / (n * width * height);
    state.counters["bare_calls"] = static_cast<double>(w.bare->calls());
    if (animating) state.counters["finds"] = w.finds;
    char label[96];
    std::snprintf(label, sizeof label, "%s%s: ratio %.3f, target <= %.1f%s", animating ? "animating" : "idle",
                  onlyChanges ? "" : " (full redraw)", ratio, target,
                  onlyChanges ? (ratio <= target ? " met" : " MISSED") : "");
    state.SetLabel(label);
}

template <int Animating> void WorkshopArgs(benchmark::internal::Benchmark* b) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}})
        for (int onlyChanges : {0, 1})
            b->Args({w, h, Animating, onlyChanges});
}
// Still frames need few; a find takes its pulse and two seconds of flight.
BENCHMARK(BM_WorkshopFrame)
    ->Apply(WorkshopArgs<0>)
    ->ArgNames({"w", "h", "animating", "changes"})
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkshopFrame)
    ->Apply(WorkshopArgs<1>)
    ->ArgNames({"w", "h", "animating", "changes"})
    ->Iterations(180)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

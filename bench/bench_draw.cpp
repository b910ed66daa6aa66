// Drawing a screen of 300 sprites (a third of them turned) and 50 texts through the
// interface model into the headless software target, beside a bare SDL loop that copies
// the same textures to the same places. The ratio of the two is the model's overhead; the
// canvas walk into a draw list alone shows how much of it is the model's own.
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/graphics/canvas_walker.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/host/draw_stack.h"
#include "engine/platform/screen.h"
#include "engine/text/ttf_font_metrics.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
// Both drawing loops rely on these counts: World fills its sprite and text lists from them, and
// BM_BareSdlCopies makes kTexts labels that index World::texts.
constexpr int kWidth = 1280, kHeight = 720, kSprites = 300, kTexts = 50;
// Placement::picture picks from this list, and both i % 2 in World and the two-element array in
// BM_BareSdlCopies assume exactly two entries.
const char* kPictures[] = {"Images/Placeholder/clock", "Images/Placeholder/gear"};

// Copies just the three files the scene uses into a folder named by process id, so benchmarks
// running at once do not share one. copy_file does not create parent folders, hence the two
// create_directories calls first. A failed copy throws. World deletes the folder when it is
// destroyed.
fs::path MakeContent() {
    const fs::path source = fs::path(CURIO_SOURCE_DIR) / "content/Resources";
    const fs::path dir = fs::temp_directory_path() / ("curio-bench-draw-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Resources/Images/Placeholder");
    fs::create_directories(dir / "Resources/Fonts");
    for (const char* f :
         {"Images/Placeholder/clock.svg", "Images/Placeholder/gear.svg", "Fonts/DejaVuSans.ttf"})
        fs::copy_file(source / f, dir / "Resources" / f, fs::copy_options::overwrite_existing);
    return dir;
}

// Where each sprite and text goes, shared by both loops.
struct Placement {
    // Index into kPictures; the texts store 0 here and nobody reads it.
    int picture;
    // Top left corner and size in pixels, y downwards, as SDL takes it.
    SDL_FRect rect;
    // Degrees clockwise, SDL's sense.
    float angle;
};

// Holds what the benchmarks share. The font library is handed to both the draw stack and the
// metrics, so it is declared before them and has to outlast them.
struct World {
    fs::path content = MakeContent();
    std::unique_ptr<engine::Engine> engine;
    engine::FontLibrary fonts;
    std::unique_ptr<engine::DrawStack> draw;
    std::unique_ptr<engine::TtfFontMetrics> metrics;
    std::vector<Placement> sprites, texts;

    World() {
        engine::Console::SetStderr(false);
        engine::EngineConfig config;
        config.contentDir = content;
        config.headless = true;
        engine = std::make_unique<engine::Engine>(config);
        draw = engine::DrawStack::Open(true, kWidth, kHeight, fonts);
        // Every pixel every frame, as the bare loop draws: the model's own cost, not what
        // drawing only the changes saves (bench_workshop_draw measures that).
        draw->canvases().SetSoftware(false);
        metrics = std::make_unique<engine::TtfFontMetrics>(fonts);
        engine::Screen::Report(kWidth, kHeight, 96, false);
        // The fixed seed gives the same layout on each run, so timings can be compared. The braced
        // lists below are evaluated left to right, which keeps the order of the random draws fixed
        // too.
        engine::RandomSource random(42);
        for (int i = 0; i < kSprites; ++i) {
            const float size = random.Range(24.0f, 96.0f);
            // Subtracting the size keeps an unturned sprite fully on screen: one of 80 pixels gets
            // x up to 1200. Sprites 0, 3, 6 and so on are turned, 100 of the 300.
            sprites.push_back(
                {i % 2,
                 {random.Range(0.0f, kWidth - size), random.Range(0.0f, kHeight - size), size, size},
                 i % 3 == 0 ? random.Range(-45.0f, 45.0f) : 0.0f});
        }
        for (int i = 0; i < kTexts; ++i)
            texts.push_back(
                {0, {random.Range(0.0f, kWidth - 200.0f), random.Range(0.0f, kHeight - 30.0f), 200, 30}, 0});
        BuildScene();
    }
    // Engine is declared before fonts, so member order alone would destroy it after them. The
    // resets take down metrics, draw stack and engine while the fonts still exist, and the folder
    // goes last.
    ~World() {
        metrics.reset();
        draw.reset();
        engine.reset();
        fs::remove_all(content);
    }

    // The placements as interface objects: a screen-sized canvas at one pixel a unit.
    void BuildScene() {
        auto* root = engine::GameObject::Create("Canvas");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>()->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
        auto place = [&](engine::GameObject* o, const Placement& p) {
            auto* r = o->rectTransform();
            // Both anchors sit on the canvas's top left corner, so sizeDelta is the plain size.
            // The centred pivot makes the object turn about its middle, as SDL_RenderCopyExF does
            // when given no centre.
            r->anchorMin = r->anchorMax = {0, 1};
            r->pivot = {0.5f, 0.5f};
            r->sizeDelta = {p.rect.w, p.rect.h};
            // From SDL's corner with y down to a centre with y up: a 40 by 20 rect at (100, 50)
            // becomes (120, -60).
            r->anchoredPosition = {p.rect.x + p.rect.w / 2, -(p.rect.y + p.rect.h / 2)};
            r->localRotation = -p.angle; // SDL turns clockwise, the interface counter-clockwise
        };
        for (size_t i = 0; i < sprites.size(); ++i) {
            auto* o = engine::GameObject::Create("Sprite", root);
            place(o, sprites[i]);
            o->AddComponent<engine::Image>()->sprite = engine::Sprite::Load(kPictures[sprites[i].picture]);
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            auto* o = engine::GameObject::Create("Text", root);
            place(o, texts[i]);
            auto* t = o->AddComponent<engine::Text>();
            // The string and the size 20 must stay the same as in BM_BareSdlCopies, or the two
            // loops draw different texts.
            t->text = "Brass key " + std::to_string(i);
            t->fontSize = 20;
        }
    }
};

// Built on the first call and kept until the process exits, so the benchmarks share one scene.
// Each calls this before its timed loop, which keeps the setup out of the figures.
World& TheWorld() {
    static World world;
    return world;
}

void BM_DrawInterfaceModel(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state)
        w.draw->canvases().DrawFrame();
    state.counters["drawn"] = w.draw->canvases().drawnLastFrame();
    state.counters["text renders"] = w.draw->texts().renderCount();
}
BENCHMARK(BM_DrawInterfaceModel)->Unit(benchmark::kMillisecond);

void BM_WalkIntoDrawList(benchmark::State& state) {
    TheWorld(); // the scene
    // One list serves all iterations, and clearing it each time stops commands piling up, so the
    // counter below gives the commands of a single walk.
    engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        engine::CanvasWalker::Submit(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
}
// Microseconds here, milliseconds for the other two: divide by 1000 before comparing.
BENCHMARK(BM_WalkIntoDrawList)->Unit(benchmark::kMicrosecond);

void BM_BareSdlCopies(benchmark::State& state) {
    World& w = TheWorld();
    // Borrowing the draw stack's own renderer and picture textures makes both loops draw with the
    // same renderer and pixels.
    SDL_Renderer* r = w.draw->target().renderer();
    SDL_Texture* pictures[2];
    for (int i = 0; i < 2; ++i)
        pictures[i] = w.draw->textures().Texture(kPictures[i]);
    TTF_Font* font = w.fonts.Get("", 20);
    std::vector<SDL_Texture*> labels;
    for (int i = 0; i < kTexts; ++i) {
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(font, ("Brass key " + std::to_string(i)).c_str(), {0, 0, 0, 255});
        // The texture gets its own copy of the pixels, so the surface can be freed at once.
        labels.push_back(SDL_CreateTextureFromSurface(r, s));
        SDL_FreeSurface(s);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (auto& p : w.sprites)
            SDL_RenderCopyExF(r, pictures[p.picture], nullptr, &p.rect, p.angle, nullptr, SDL_FLIP_NONE);
        // Labels are drawn at their natural size from the placement's corner; using the 200 by 30
        // rect itself would stretch them.
        for (size_t i = 0; i < labels.size(); ++i) {
            int tw = 0, th = 0;
            SDL_QueryTexture(labels[i], nullptr, nullptr, &tw, &th);
            SDL_FRect at{w.texts[i].rect.x, w.texts[i].rect.y, static_cast<float>(tw),
                         static_cast<float>(th)};
            SDL_RenderCopyF(r, labels[i], nullptr, &at);
        }
    }
    // Only the labels were created here; the picture textures came from the draw stack and are not
    // destroyed.
    for (auto* t : labels)
        SDL_DestroyTexture(t);
}
BENCHMARK(BM_BareSdlCopies)->Unit(benchmark::kMillisecond);

} // namespace

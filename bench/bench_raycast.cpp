// One pointer raycast through an interface of about 1000 objects: 10 panels of 10 rows
// of 9 cells, every cell and every other row an image, with canvas groups on the panels; and the event
// system's whole pointer pass over the same scene.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/events/event_system.h"
#include "engine/events/input_state.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen_size.h"

#include <benchmark/benchmark.h>

namespace {

using engine::GameObject;

// Makes 1012 objects: the canvas, 10 panels, 100 rows, 900 cells and the event system. Panels and
// rows stretch over their parents, so the ten panels lie on top of each other and a point on one
// cell is on ten.
void BuildScene() {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int p = 0; p < 10; ++p) {
        auto* panel = GameObject::Create("Panel" + std::to_string(p), canvas);
        panel->rectTransform()->Stretch();
        panel->AddComponent<engine::CanvasGroup>();
        for (int r = 0; r < 10; ++r) {
            auto* row = GameObject::Create("Row", panel);
            row->rectTransform()->Stretch();
            // Each row has an image, but just the even ones accept raycasts.
            row->AddComponent<engine::Image>()->raycastTarget = r % 2 == 0;
            for (int c = 0; c < 9; ++c) {
                auto* cell = GameObject::Create("Cell", row);
                auto* rt = cell->rectTransform();
                rt->sizeDelta = {60, 40};
                // Offsets run from -340 to 340 across and -250 to 200 up, leaving gaps of 25 and
                // 10 between the 60 by 40 cells.
                rt->anchoredPosition = {static_cast<float>(c * 85 - 340), static_cast<float>(r * 50 - 250)};
                cell->AddComponent<engine::Image>();
            }
        }
    }
    auto* es = GameObject::Create("EventSystem");
    es->AddComponent<engine::EventSystem>();
}

// No content folder is set, since BuildScene makes the scene in code.
engine::EngineConfig Config() {
    engine::EngineConfig config;
    config.fixedFrameTime = 1.0 / 60.0;
    config.headless = true;
    return config;
}

void BM_RaycastAll(benchmark::State& state) {
    engine::ScreenSize::Set(800, 600, 96);
    engine::Engine engine(Config());
    BuildScene();
    float x = 0;
    for (auto _ : state) {
        // Sweeps the pointer across cells and gaps instead of timing one spot. The last step
        // before the reset to 0 is about 795.7, still inside the 800 wide screen.
        x = x > 790 ? 0 : x + 7.3f;
        auto hits = engine::EventSystem::RaycastAll({x, 300});
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_RaycastAll);

void BM_PointerPass(benchmark::State& state) {
    engine::ScreenSize::Set(800, 600, 96);
    engine::Engine engine(Config());
    BuildScene();
    auto& input = engine::InputState::Current();
    float x = 0;
    for (auto _ : state) {
        x = x > 790 ? 0 : x + 7.3f;
        // Set before Process so the pass works with the new position; BeginFrame then ends the
        // iteration and is part of the time measured.
        input.mousePosition = {x, 300};
        engine::EventSystem::current()->Process();
        input.BeginFrame();
    }
}
BENCHMARK(BM_PointerPass);

} // namespace

// The map's zoom limits, zooming and panning, and that the map never leaves the screen.
#include "progress/map_fixture.h"

#include "app/gui_parameters.h"

#include "engine/events/input_state.h"
#include "engine/platform/screen.h"

#include <cmath>
#include <ostream>

namespace progress_test {
namespace {

using engine::Vector2;

struct ScreenCase {
    int width, height;
    float base;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class ZoomLimits : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ZoomLimits, FollowTheScreenAndTheMap) {
    const ScreenCase& c = GetParam();
    engine::Screen::Report(c.width, c.height, 96, false);
    MapGame g;
    engine::Screen::Report(c.width, c.height, 96, false);
    g.Start();
    auto& zoom = MapGame::Zoom();
    EXPECT_FLOAT_EQ(zoom.minScale, c.base);
    EXPECT_FLOAT_EQ(zoom.maxScale, 2 * c.base);
    EXPECT_FLOAT_EQ(zoom.currentScale, 1.5f * c.base);
    EXPECT_FLOAT_EQ(MapGame::MapObject()->rectTransform()->localScale.y, 1.5f * c.base);
    // At the smallest scale the map still covers the screen.
    const Vector2 view = MapGame::MapObject()->rectTransform()->parentRect().size();
    const Vector2 map = MapGame::MapObject()->rectTransform()->size();
    EXPECT_GE(map.x * zoom.minScale, view.x - 0.01f);
    EXPECT_GE(map.y * zoom.minScale, view.y - 0.01f);
}

// The fixture's map is 16:9: a screen of that shape takes the game's start scale, a wider
// one the scale at which the map fills its width.
INSTANTIATE_TEST_SUITE_P(Map, ZoomLimits,
                         ::testing::Values(ScreenCase{1280, 720, 1.15f},
                                           ScreenCase{2340, 1080, (2340.0f / 1080.0f) / (16.0f / 9.0f)},
                                           ScreenCase{1024, 768, 1.15f}));

TEST(MapZoomMaths, BaseScaleAndPanLimit) {
    EXPECT_FLOAT_EQ(game::MapZoom::BaseScale({1600, 900}, {2400, 1350}), 1.15f);
    EXPECT_FLOAT_EQ(game::MapZoom::BaseScale({3000, 1000}, {1600, 900}), 3.0f / (16.0f / 9.0f));
    EXPECT_EQ(game::MapZoom::PanLimit({800, 450}, 2, {800, 450}), (Vector2{400, 225}));
    EXPECT_EQ(game::MapZoom::PanLimit({800, 450}, 0.5f, {800, 450}), (Vector2{0, 0})) << "never negative";
}

TEST_F(MapFixture, AScreenSizeChangeRecomputesTheLimits) {
    Start();
    ASSERT_FLOAT_EQ(Zoom().minScale, 1.15f);
    engine::Screen::Report(2340, 1080, 96, false);
    h.Step(); // the screen metrics notice the change and announce it
    const float base = (2340.0f / 1080.0f) / (16.0f / 9.0f);
    EXPECT_FLOAT_EQ(Zoom().minScale, base);
    EXPECT_FLOAT_EQ(Zoom().currentScale, 1.5f * base);
}

TEST_F(MapFixture, TheMapLeavesTheScreenSizeEventWhenItGoes) {
    Start();
    ASSERT_TRUE(h.LoadScene("Workshop"));
    h.Step();
    engine::Screen::Report(2340, 1080, 96, false);
    h.Step(); // no map to tell: nothing is called on the destroyed one
    ASSERT_NE(game::GUIParameters::Instance.Get(), nullptr);
    EXPECT_TRUE(game::GUIParameters::Instance->ScreenSizeChanged.empty());
}

struct InputReset {
    ~InputReset() { engine::InputState::Current() = {}; }
};

TEST_F(MapFixture, TheWheelZoomsWithinTheLimits) {
    Start();
    InputReset reset;
    auto& input = engine::InputState::Current();
    const float start = Zoom().currentScale;
    input.mouseScrollDelta = {0, 2};
    h.Step();
    EXPECT_NEAR(Zoom().currentScale, start + 0.1f, 1e-5f);
    for (int i = 0; i < 40; ++i) {
        input.mouseScrollDelta = {0, 5};
        h.Step();
    }
    EXPECT_FLOAT_EQ(Zoom().currentScale, Zoom().maxScale);
    for (int i = 0; i < 60; ++i) {
        input.mouseScrollDelta = {0, -5};
        h.Step();
    }
    EXPECT_FLOAT_EQ(Zoom().currentScale, Zoom().minScale);
}

TEST_F(MapFixture, APinchOfTwoMovingFingersZooms) {
    Start();
    InputReset reset;
    auto& input = engine::InputState::Current();
    input.mousePresent = false;
    const float start = Zoom().currentScale;
    // The fingers move 10 pixels apart each: the distance grows by 20.
    input.touches = {{0, {500, 300}, {-10, 0}, engine::TouchPhase::Moved},
                     {1, {700, 300}, {10, 0}, engine::TouchPhase::Moved}};
    h.Step();
    const float dt = 1.0f / 60.0f;
    EXPECT_NEAR(Zoom().currentScale, start + 20 * 0.5f * dt, 1e-4f);
    input.touches[1].phase = engine::TouchPhase::Stationary;
    const float after = Zoom().currentScale;
    h.Step();
    EXPECT_FLOAT_EQ(Zoom().currentScale, after) << "one finger at rest is no pinch";
}

TEST_F(MapFixture, TheGamepadPansUnlessTheStandIsOpen) {
    Start();
    InputReset reset;
    auto& input = engine::InputState::Current();
    auto* map = MapObject()->rectTransform();
    map->anchoredPosition = {0, 0};
    input.axes["Horizontal"] = 0.5f;
    h.Step();
    EXPECT_NEAR(map->anchoredPosition.x, -1000 * 0.5f / 60, 1e-3f);
    EXPECT_FLOAT_EQ(map->anchoredPosition.y, 0);
    engine::GameObject::Find("DialogCanvas")->FindChild("MainStandPanel")->SetActive(true);
    const float x = map->anchoredPosition.x;
    h.Step();
    EXPECT_FLOAT_EQ(map->anchoredPosition.x, x);
}

TEST_F(MapFixture, TheMapNeverLeavesTheScreen) {
    Start();
    auto& zoom = Zoom();
    auto* map = MapObject()->rectTransform();
    const Vector2 view = map->parentRect().size();
    zoom.MoveBy({100000, -100000});
    const Vector2 limit = game::MapZoom::PanLimit(map->size(), zoom.currentScale, view);
    EXPECT_FLOAT_EQ(map->anchoredPosition.x, limit.x);
    EXPECT_FLOAT_EQ(map->anchoredPosition.y, -limit.y);
    // Moved right and down as far as it goes: the map's left and top edges are at the screen's.
    const engine::Rect bounds = map->WorldBounds();
    EXPECT_NEAR(bounds.xMin(), 0, 0.5f);
    EXPECT_NEAR(bounds.yMax(), 720, 0.5f);
    // Zooming out at the edge pulls the map back in.
    zoom.SetScale(zoom.minScale);
    const Vector2 smaller = game::MapZoom::PanLimit(map->size(), zoom.minScale, view);
    EXPECT_FLOAT_EQ(map->anchoredPosition.x, smaller.x);
    EXPECT_LT(smaller.x, limit.x);
}

TEST_F(MapFixture, ADragMovesTheMapByThePointersPath) {
    Start();
    auto& zoom = Zoom();
    auto* map = MapObject()->rectTransform();
    map->anchoredPosition = {0, 0};
    engine::PointerEventData data;
    data.delta = {32, -16}; // screen pixels: 1280 wide for 800 canvas units
    zoom.OnDrag(data);
    EXPECT_NEAR(map->anchoredPosition.x, 20, 1e-3f);
    EXPECT_NEAR(map->anchoredPosition.y, -10, 1e-3f);
}

} // namespace
} // namespace progress_test

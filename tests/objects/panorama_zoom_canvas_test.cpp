// The zoom canvas of a panorama as the player drives it: keys, wheel and pinch within their
// limits, the pinch holding the street still, the end screen stopping the wheel, and the
// eased zoom-out back to the smallest zoom.
#include "objects/zoom_canvas.h"

#include "harness/engine_harness.h"

#include "app/gui_parameters.h"
#include "engine/core/game_object.h"
#include "engine/events/input_state.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/widgets/scroll_rect.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using game::ZoomCanvas;

// Loads a small panorama street and drives its ZoomCanvas by hand. Key, Wheel and the pinch test
// fill the input state and pass it straight to Step, without running a frame of the scene, so the
// zoom read afterwards comes from that input alone. The eased zoom-out is the exception: it runs
// over the harness's frames. Each test starts from a fresh scene with a largest zoom of 3.
class ZoomCanvasTest : public ::testing::Test {
public:
    testing_support::EngineHarness h;
    engine::InputState input;

    void SetUp() override {
        h.WriteBuildList({"Street"});
        h.WriteContent("Scenes/Street.xml", R"(<scene name="Street">
  <object name="LevelCanvas"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Canvas/>
    <CanvasScaler referenceWidth="800"/><ZoomCanvas endScreen="@EndScreen"/>
    <object name="LevelPanel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <ScrollRect content="@LevelCanvas/LevelPanel/ScrollPanel" movementType="Unrestricted"/>
      <PanoramaScrollingManager scrollPanel="@LevelCanvas/LevelPanel/ScrollPanel" center="@LevelCanvas/LevelPanel/Center" sizeBG="4800 900" wrapDistance="2400"/>
      <object name="Center"><RectTransform sizeDelta="0 0"/></object>
      <object name="ScrollPanel"><RectTransform sizeDelta="0 0"/>
        <object name="BackgroundArt"><RectTransform sizeDelta="0 0"/><LevelController level="4800 900" resizePicture="false"/></object>
      </object>
    </object>
  </object>
  <object name="EndScreen" active="false"/>
</scene>)");
        ASSERT_TRUE(h.LoadScene("Street")) << h.Problems();
        h.Step();
        // Set last, so it replaces any value left by the load or the first frame.
        game::GUIParameters::maxZoom() = 3; // a phone
    }
    static ZoomCanvas& Zoom() { return *GameObject::Find("LevelCanvas")->GetComponent<ZoomCanvas>(); }
    static engine::ScrollRect& Scroll() {
        return *GameObject::Find("LevelCanvas/LevelPanel")->GetComponent<engine::ScrollRect>();
    }
    void Key(const char* key) {
        input.BeginFrame();
        input.keysUp.insert(key);
        Zoom().Step(input, 1.0f / 60);
    }
    // The axis is emptied after the step, so a turn of the wheel counts for one call only.
    void Wheel(float steps) {
        input.BeginFrame();
        input.axes["Mouse ScrollWheel"] = steps;
        Zoom().Step(input, 1.0f / 60);
        input.axes.clear();
    }
};

TEST_F(ZoomCanvasTest, APanoramasSmallestZoomIsTheShareAboveTheHudBar) {
    EXPECT_FLOAT_EQ(Zoom().minScale, 0.85f);
    EXPECT_TRUE(h.log().Contains("minScale = 0.85"));
}

// Thirty releases each way are more than the range needs, so the limits decide the result. The
// keys stop at 1 although this scene's smallest zoom is 0.85.
TEST_F(ZoomCanvasTest, KeysStopAtThePhonesLargestZoomAndNeverGoBelowOne) {
    for (int i = 0; i < 30; ++i)
        Key("X");
    EXPECT_FLOAT_EQ(Zoom().scaleFactor(), 3);
    for (int i = 0; i < 30; ++i)
        Key("Z");
    EXPECT_FLOAT_EQ(Zoom().scaleFactor(), 1);
}

TEST_F(ZoomCanvasTest, TheWheelGoesDownToTheSmallestZoomButNotWhileTheEndScreenShows) {
    // Twenty steps down would take off 1.0, so the limit decides; four steps up then add 4 * 0.05
    // = 0.2.
    Wheel(-20);
    EXPECT_FLOAT_EQ(Zoom().scaleFactor(), 0.85f);
    Wheel(4);
    EXPECT_NEAR(Zoom().scaleFactor(), 1.05f, 1e-5);
    // Reached through the component's reference, because a hidden object is not found by name.
    Zoom().endScreen->SetActive(true);
    // Without the end screen this would add 0.5 and give 1.55, still below the largest zoom, so an
    // unchanged value cannot be the limit's doing.
    Wheel(10);
    EXPECT_NEAR(Zoom().scaleFactor(), 1.05f, 1e-5) << "the end screen keeps the zoom";
}

TEST_F(ZoomCanvasTest, APinchZoomsAndHoldsTheStreetStillUntilTheFingersLift) {
    input.mousePresent = false;
    input.BeginFrame();
    input.touches = {{0, {500, 300}, {0, 0}, engine::TouchPhase::Began},
                     {1, {600, 300}, {0, 0}, engine::TouchPhase::Began}};
    Zoom().Step(input, 1.0f / 45);
    EXPECT_FALSE(Scroll().horizontal) << "two fingers zoom, they do not drag";
    input.BeginFrame();
    // Each finger moves 10 outwards, from 100 apart to 120. Half the widening times the frame is
    // 10 / 45 = 0.2222, added to a zoom of 1.
    input.touches = {{0, {490, 300}, {-10, 0}, engine::TouchPhase::Moved},
                     {1, {610, 300}, {10, 0}, engine::TouchPhase::Moved}};
    Zoom().Step(input, 1.0f / 45);
    EXPECT_NEAR(Zoom().scaleFactor(), 1.2222f, 1e-3);
    // With one finger left there is no pinch, yet dragging stays off; otherwise that finger would
    // pull the street along as the pinch ends.
    input.BeginFrame();
    input.touches = {{0, {490, 300}, {0, 0}, engine::TouchPhase::Stationary}};
    Zoom().Step(input, 1.0f / 45);
    EXPECT_FALSE(Scroll().horizontal) << "a finger still down";
    input.BeginFrame();
    input.touches.clear();
    Zoom().Step(input, 1.0f / 45);
    EXPECT_TRUE(Scroll().horizontal);
    EXPECT_TRUE(Scroll().vertical);
}

TEST_F(ZoomCanvasTest, ZoomOutEasesBackToTheSmallestZoom) {
    Zoom().SetScaleFactor(2);
    Zoom().ZoomOut(1);
    h.StepSeconds(0.5);
    // Half of the way from 2 to 0.85 is 1.425; the bounds leave room for the frame steps.
    const float halfway = Zoom().scaleFactor();
    EXPECT_GT(halfway, 1.3f);
    EXPECT_LT(halfway, 1.55f);
    // 1.1 s in all, past the end of the one-second ease, which lands exactly on the smallest zoom.
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Zoom().scaleFactor(), 0.85f);
}

} // namespace

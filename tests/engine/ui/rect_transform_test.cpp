// Rectangle maths against values worked out by hand on paper: a 800 x 600 screen, an
// overlay canvas at scale 1 unless a case says otherwise.
#include "engine/core/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/graphics/rect_transform_utility.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Compares each axis on its own with a tolerance of 0.001, since scaling and rotation leave small
// float errors; the label shows which check failed.
void ExpectNear(Vector2 got, Vector2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

// One row of layout inputs with the results expected from them. The local rectangle is measured
// from the pivot, so its x and y are minus pivot times size, while the corners are in world units.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    Rect wantRect;          // local, relative to the pivot
    Vector2 wantLowerLeft;  // world corner 0
    Vector2 wantUpperRight; // world corner 2
};

// The panel keeps its default anchors, and the numbers below rely on that putting its centre at
// (400, 300).
struct RectMath : ui_test::UiTest {
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr; // 400 x 200 centred on the screen
    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        panel = GameObject::Create("Panel", canvas);
        panel->rectTransform()->sizeDelta = {400, 200};
    }
};

TEST_F(RectMath, AnchorsPivotsAndOffsetsGiveTheRectangleAndCorners) {
    // The panel spans x 200..600, y 200..400 on screen.
    const RectCase cases[] = {
        {"point anchor at the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {0.5f, 0.5f},
         {-50, -25, 100, 50},
         {350, 275},
         {450, 325}},
        {"point anchor, pivot lower-left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {0, 0},
         {0, 0, 100, 50},
         {410, 320},
         {510, 370}},
        {"point anchor at the upper-right corner, pivot upper-right",
         {1, 1},
         {1, 1},
         {-5, -5},
         {40, 30},
         {1, 1},
         {-40, -30, 40, 30},
         {555, 365},
         {595, 395}},
        {"stretched to fill",
         {0, 0},
         {1, 1},
         {0, 0},
         {0, 0},
         {0.5f, 0.5f},
         {-200, -100, 400, 200},
         {200, 200},
         {600, 400}},
        {"stretched with a 10 pixel inset",
         {0, 0},
         {1, 1},
         {0, 0},
         {-20, -20},
         {0.5f, 0.5f},
         {-190, -90, 380, 180},
         {210, 210},
         {590, 390}},
        {"stretched across the top half",
         {0, 0.5f},
         {1, 1},
         {0, 0},
         {0, 0},
         {0.5f, 0},
         {-200, 0, 400, 100},
         {200, 300},
         {600, 400}},
    };
    // One child serves all the cases, so each pass must set all five fields; one left out would
    // carry over from the case before.
    auto* child = GameObject::Create("Child", panel)->rectTransform();
    for (const auto& c : cases) {
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->anchoredPosition = c.anchoredPosition;
        child->sizeDelta = c.sizeDelta;
        child->pivot = c.pivot;
        // Size is the anchor span times the parent size, plus sizeDelta. For the inset case that
        // is 400 - 20 = 380 by 200 - 20 = 180, and the pivot at 0.5 puts the left edge at -190.
        EXPECT_EQ(child->rect(), c.wantRect) << c.name;
        // The pivot lands at the anchor point plus anchoredPosition. For the upper-right case that
        // is (600, 400) + (-5, -5) = (595, 395), and taking off 40 x 30 gives the lower-left (555,
        // 365).
        auto corners = child->GetWorldCorners();
        ExpectNear(corners[0].xy(), c.wantLowerLeft, c.name);
        ExpectNear(corners[2].xy(), c.wantUpperRight, c.name);
        // Corner 1 is the upper-left one: it shares x with corner 0 and y with corner 2.
        ExpectNear(corners[1].xy(), {c.wantLowerLeft.x, c.wantUpperRight.y}, c.name);
    }
}

// Offsets are measured from the anchors, so on a stretched child a positive minimum and a negative
// maximum both shrink it: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140 high.
TEST_F(RectMath, OffsetsMoveEdgesAndKeepTheOthers) {
    auto* child = GameObject::Create("Child", panel)->rectTransform();
    child->Stretch();
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child->offsetMax(), (Vector2{-30, -40}));
    EXPECT_EQ(child->rect().size(), (Vector2{360, 140}));
    ExpectNear(child->GetWorldCorners()[0].xy(), {210, 220}, "lower-left");
    // Axis 0 is the horizontal one. The anchors stay stretched, so the width asked for has to come
    // out as 100 despite the 400 wide parent.
    child->SetSizeWithCurrentAnchors(0, 100);
    EXPECT_FLOAT_EQ(child->rect().width, 100);
}

TEST_F(RectMath, NestedScaleAndRotationCompose) {
    // The scale sits on the parent, so it doubles the child's offset from the centre as well as
    // its size.
    panel->rectTransform()->localScale = {2, 2, 1};
    auto* child = GameObject::Create("Child", panel)->rectTransform();
    child->sizeDelta = {20, 10};
    child->anchoredPosition = {50, 0};
    child->localRotation = 90;
    // The child's centre is 50 panel units right of the panel's centre: 100 pixels.
    ExpectNear(child->position(), {500, 300}, "centre");
    auto corners = child->GetWorldCorners();
    // Rotated a quarter turn counter-clockwise, the local lower-left (-10, -5) lands at
    // (5, -10) x 2 from the centre.
    ExpectNear(corners[0].xy(), {510, 280}, "lower-left after rotation");
    // The inverse undoes each step: the offset (10, -20) from the centre halves to (5, -10), and
    // turning it back a quarter gives (-10, -5).
    ExpectNear(child->InverseTransformPoint({510, 280}), {-10, -5}, "back to local");
    EXPECT_NEAR(child->lossyScale().x, 2, 1e-4f);
}

// A world position is turned back into parent units: (420, 310) is (20, 10) from the panel's
// centre, and dividing by the scale 0.5 gives (40, 20).
TEST_F(RectMath, SettingTheWorldPositionMovesTheAnchoredPosition) {
    panel->rectTransform()->localScale = {0.5f, 0.5f, 1};
    auto* child = GameObject::Create("Child", panel)->rectTransform();
    child->SetPosition({420, 310});
    ExpectNear(child->anchoredPosition, {40, 20}, "anchored");
    ExpectNear(child->position(), {420, 310}, "world");
}

// The canvas rectangle is the screen size divided by the scale factor, so a larger factor leaves
// fewer units: 800 x 600 at 2 is 400 x 300.
TEST_F(RectMath, CanvasScaleFactorZoomsEverythingOnTheCanvas) {
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    // Reference width 800 on an 800 pixel screen: one unit is one pixel.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 1);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vector2{800, 600}));
    scaler->SetScaleFactor(2);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vector2{400, 300}));
    // The panel keeps its 400 x 200 units and now covers 800 x 400 pixels around the centre.
    auto corners = panel->rectTransform()->GetWorldCorners();
    ExpectNear(corners[0].xy(), {0, 100}, "lower-left");
    ExpectNear(corners[2].xy(), {800, 500}, "upper-right");
    ScreenSize::Set(1600, 1200, 96);
    // Reference width: a 1600 pixel screen shows the same 800 units, times the zoom.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 4);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vector2{400, 300}));
    // In this mode the screen width no longer enters the factor. Only the zoom of 2 is left, so
    // 1600 x 1200 pixels give 800 x 600 units.
    scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
    EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vector2{800, 600}));
}

TEST_F(RectMath, CameraCanvasSpansTheViewportAndConvertsThroughTheCamera) {
    auto* camObj = GameObject::Create("CameraRight");
    auto* cam = camObj->AddComponent<Camera>();
    cam->rect = {0.5f, 0, 0.5f, 1}; // the right half: x 400..800
    auto* c = canvas->GetComponent<Canvas>();
    c->renderMode = RenderMode::ScreenSpaceCamera;
    c->worldCamera = cam;
    EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vector2{400, 600}));
    // The panel is centred in the viewport: world x 0..400 -> screen x 400..800.
    auto* rt = panel->rectTransform();
    // The 400 x 600 viewport has its centre at world (200, 300), and the panel reaches 200 left
    // and 100 down from there.
    ExpectNear(rt->GetWorldCorners()[0].xy(), {0, 200}, "world lower-left");
    Vector2 local;
    // Screen x 650 is 250 into the viewport, 50 right of the panel's centre at 200; y 350 is 50
    // above 300.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {650, 350}, cam, local));
    ExpectNear(local, {50, 50}, "local through the camera");
    // The panel's left edge falls on screen x 400, so the two points lie one pixel either side of
    // it.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {401, 201}, cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {399, 300}, cam));
    // Without the camera the same point reads as if the canvas were on the whole screen.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {650, 350}, nullptr, local));
    // Without the viewport offset, x is 650 - 200 = 450.
    ExpectNear(local, {450, 50}, "local without the camera");
    EXPECT_EQ(cam->ScreenToViewportPoint({600, 300}), (Vector2{0.5f, 0.5f}));
}

// A zero x scale squashes every local x onto one line, so no inverse exists. The call must return
// false and leave the output alone, which the starting value (7, 7) makes visible.
TEST_F(RectMath, ZeroScaleRectangleRefusesConversion) {
    panel->rectTransform()->localScale = {0, 1, 1};
    Vector2 local{7, 7};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel->rectTransform(), {400, 300},
                                                                          nullptr, local));
    EXPECT_EQ(local, (Vector2{7, 7}));
}

// With no parent rectangle to anchor to, the anchored position is the world position itself.
TEST_F(RectMath, ObjectsOutsideCanvasesUseTheirAnchoredPosition) {
    auto* loose = GameObject::Create("Loose")->rectTransform();
    loose->anchoredPosition = {12, 34};
    ExpectNear(loose->position(), {12, 34}, "root without a canvas");
}

} // namespace

// The level view's sums: the picture's cover zoom, the keys', pinch's and wheel's zoom with
// their limits, the smallest zoom, and the panorama's vertical limit.
#include "objects/level_controller.h"
#include "objects/panorama_scrolling_manager.h"
#include "objects/zoom_canvas.h"

#include <gtest/gtest.h>

namespace {

using game::LevelController;
using game::ZoomCanvas;

// Checks the zoom sums as plain functions, with no scene or engine running. Tables of named cases
// feed the cover zoom, pinch and smallest zoom tests, while keys, wheel and panorama offset are
// checked call by call. The limits are passed in as arguments, so each expected value can be
// worked out from its own row.
struct CoverCase {
    const char* name;
    engine::Vector2 screen, picture;
    bool heightOnly;
    float zoom;
};
// The zoom is the larger of the width and height ratios: 1920 / 2048 = 0.9375 against 1080 / 1024
// = 1.0547 gives 1.0547. With heightOnly the height ratio stands even where the width stays
// uncovered: 960 on 1920 gives 1, not 2. A picture of size 0 gives 1 instead of a division by
// zero.
const CoverCase kCovers[] = {
    {"WidePictureOnAFullHdScreenCoversByHeight", {1920, 1080}, {2048, 1024}, false, 1.0547f},
    {"DifferencesSceneTakesTheHeightRatio", {1920, 1080}, {2048, 1024}, true, 1.0547f},
    {"TallPictureCoversByWidth", {1920, 1080}, {960, 1080}, false, 2.0f},
    {"DifferencesSceneKeepsTheHeightRatioOfATallPicture", {1920, 1080}, {960, 1080}, true, 1.0f},
    {"PanoramaStreetFillsTheHeight", {800, 450}, {4800, 900}, false, 0.5f},
    {"APictureWithoutSizeKeepsScaleOne", {1920, 1080}, {0, 0}, false, 1.0f},
};
class CoverZoomTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverZoomTest, ThePictureCoversTheScreen) {
    const CoverCase& c = GetParam();
    EXPECT_NEAR(LevelController::CoverZoom(c.screen, c.picture, c.heightOnly), c.zoom, 1e-4);
}
// The case name becomes part of the test's name, so it must be unique in its table and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Covers, CoverZoomTest, ::testing::ValuesIn(kCovers),
                         [](const auto& param) { return std::string(param.param.name); });

// The first flag lowers the zoom and the second raises it. Only the upper limit is passed in; the
// floor of 1 is KeyZoom's own.
TEST(KeyZoom, XStopsAtThePhonesLargestZoomAndZNeverGoesBelowOne) {
    float scale = 2.75f;
    for (int i = 0; i < 5; ++i)
        scale = ZoomCanvas::KeyZoom(scale, false, true, 3);
    EXPECT_FLOAT_EQ(scale, 3);
    scale = 1.25f;
    for (int i = 0; i < 5; ++i)
        scale = ZoomCanvas::KeyZoom(scale, true, false, 3);
    EXPECT_FLOAT_EQ(scale, 1);
    // Below 1 already (a panorama zoomed out by pinch): a key brings it back to 1 at least.
    EXPECT_FLOAT_EQ(ZoomCanvas::KeyZoom(0.85f, true, false, 3), 1);
    EXPECT_FLOAT_EQ(ZoomCanvas::KeyZoom(1.5f, false, false, 3), 1.5f);
}

struct PinchCase {
    const char* name;
    // d0 and d1 are the distances between the fingers before and after the frame, dt its length in
    // seconds.
    float scale, d0, d1, dt;
    float expected;
};
// The change is half the widening times dt: 100 to 120 gives 10 / 45 = 0.2222, and 120 to 100
// takes the same off 1.5. In the two limit rows the change is 100 / 45 = 2.22, far past either
// end.
const PinchCase kPinches[] = {
    {"TwentyPixelsWiderInOneFrameOfAFortyFifthRaisesByAboutAFifth", 1, 100, 120, 1.0f / 45, 1.2222f},
    {"NarrowerFingersZoomOut", 1.5f, 120, 100, 1.0f / 45, 1.2778f},
    {"PinchStopsAtTheSmallestZoom", 0.9f, 300, 100, 1.0f / 45, 0.85f},
    {"PinchStopsAtTheLargestZoom", 2.9f, 100, 300, 1.0f / 45, 3.0f},
    {"StillFingersKeepTheZoom", 1.3f, 100, 100, 1.0f / 45, 1.3f},
};
class PinchTest : public ::testing::TestWithParam<PinchCase> {};

TEST_P(PinchTest, TheScaleEasesTowardHalfTheWidening) {
    const PinchCase& c = GetParam();
    EXPECT_NEAR(ZoomCanvas::PinchZoom(c.scale, c.d0, c.d1, c.dt, 0.85f, 3), c.expected, 1e-3);
}
INSTANTIATE_TEST_SUITE_P(Pinches, PinchTest, ::testing::ValuesIn(kPinches),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(WheelZoom, EachStepIsATwentiethAndStopsAtBothLimits) {
    EXPECT_FLOAT_EQ(ZoomCanvas::WheelZoom(1, 2, 0.85f, 2), 1.1f);
    EXPECT_FLOAT_EQ(ZoomCanvas::WheelZoom(1, -10, 0.85f, 2), 0.85f);
    EXPECT_FLOAT_EQ(ZoomCanvas::WheelZoom(1.98f, 4, 0.85f, 2), 2);
    EXPECT_FLOAT_EQ(ZoomCanvas::WheelZoom(1.4f, 0, 0.85f, 2), 1.4f);
}

struct MinScaleCase {
    const char* name;
    bool panorama, difference;
    float aspectScreen, aspectPicture;
    float expected;
};
// The result is the screen's aspect over the picture's, but at least the 0.85 passed in: 2.1667 /
// 1.7778 = 1.2188, while 1.3333 / 1.7778 = 0.75 is raised to 0.85. Two pictures side by side
// double the picture's aspect: 2.1667 / (2 * 0.75) = 1.4444.
const MinScaleCase kMinScales[] = {
    {"APanoramaZoomsOutToTheShareAboveTheHudBar", true, false, 16.0f / 9, 4800.0f / 900, 0.85f},
    {"AWideScreenOverANarrowPictureIsLimitedByWidth", false, false, 2.1667f, 16.0f / 9, 1.2188f},
    {"ANarrowScreenOverAWidePictureTakesTheHudShare", false, false, 4.0f / 3, 16.0f / 9, 0.85f},
    {"TwoPicturesSideBySideFillTheWidth", false, true, 16.0f / 9, 4.0f / 3, 0.85f},
    {"TwoNarrowPicturesSideBySideAreLimitedByWidth", false, true, 2.1667f, 0.75f, 1.4444f},
};
class MinScaleTest : public ::testing::TestWithParam<MinScaleCase> {};

TEST_P(MinScaleTest, TheSmallestZoomFollowsTheScene) {
    const MinScaleCase& c = GetParam();
    EXPECT_NEAR(ZoomCanvas::MinScaleFor(c.panorama, c.difference, c.aspectScreen, c.aspectPicture, 0.85f),
                c.expected, 1e-3);
}
INSTANTIATE_TEST_SUITE_P(MinScales, MinScaleTest, ::testing::ValuesIn(kMinScales),
                         [](const auto& param) { return std::string(param.param.name); });

// All three values fit half the height times (1 - 0.85 / scale): 225 * 0.15 = 33.75 at scale 1 and
// 225 * 0.575 = 129.375 at scale 2.
TEST(PanoramaOffset, GrowsWithTheZoomAndIsNoneFullyZoomedOut) {
    // At scale 1 only the HUD bar's share of the picture can be scrolled out from under it.
    EXPECT_NEAR(game::PanoramaScrollingManager::OffsetFor(450, 1, 0.85f), 33.75f, 1e-3);
    // At scale 2 half the picture is out of view, a quarter each way, plus the bar's share.
    EXPECT_NEAR(game::PanoramaScrollingManager::OffsetFor(450, 2, 0.85f), 112.5f + 16.875f, 1e-3);
    // At the smallest zoom the bracket is 0, so the street cannot move up or down.
    EXPECT_NEAR(game::PanoramaScrollingManager::OffsetFor(450, 0.85f, 0.85f), 0, 1e-3);
}

} // namespace

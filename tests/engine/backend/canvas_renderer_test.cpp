// The renderer plays a draw list as it stands: quads in order, clipped to the last clip
// command (nothing at all while the clip holds no pixel), and a picture it cannot find
// drawn as a plain rectangle of the quad's colour.
#include "engine/graphics/draw_list.h"
#include "engine/host/draw_stack.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kWidth = 40, kHeight = 30;

struct CanvasRendererTest : ::testing::Test {
    testing_support::EngineHarness h;
    FontLibrary fonts;
    std::unique_ptr<DrawStack> draw = DrawStack::Open(true, kWidth, kHeight, fonts);
    DrawList list;

    // The pixel `x` from the left, `y` from the top, as "rrggbb".
    std::string PixelAt(int x, int y) {
        Uint8 rgba[4] = {};
        SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(draw->target().renderer(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        char text[8];
        std::snprintf(text, sizeof text, "%02x%02x%02x", rgba[0], rgba[1], rgba[2]);
        return text;
    }
    static QuadCommand Fill(Color color, std::string_view texture = {}) {
        QuadCommand quad;
        quad.texture = texture;
        quad.local = {0, 0, kWidth, kHeight};
        quad.color = color;
        return quad;
    }
};

TEST_F(CanvasRendererTest, QuadsDrawInsideTheLastClipAndNotAtAllInAnEmptyOne) {
    ASSERT_TRUE(draw);
    list.AddQuad(Fill(Color(1, 1, 1)));
    list.AddClip({10, 0, 30, 20}); // screen pixels from the lower-left corner
    list.AddQuad(Fill(Color(0, 0, 1)));
    list.AddClip({0, 0, 0, kHeight}); // no pixel: nothing after it shows
    list.AddQuad(Fill(Color(1, 0, 0)));
    draw->canvases().Draw(list);
    const struct {
        int x, y; // from the top
        const char* want;
    } cases[] = {{25, 20, "0000ff"}, {10, 10, "0000ff"}, {39, 29, "0000ff"}, {9, 20, "ffffff"},
                 {25, 9, "ffffff"},  {2, 2, "ffffff"},   {39, 0, "ffffff"},  {0, 29, "ffffff"}};
    for (const auto& c : cases)
        EXPECT_EQ(PixelAt(c.x, c.y), c.want) << c.x << "," << c.y;
}

TEST_F(CanvasRendererTest, AMissingPictureIsAPlainRectangleOfItsColour) {
    ASSERT_TRUE(draw);
    list.AddQuad(Fill(Color(0, 1, 0), "Images/Nowhere/at-all"));
    LogCapture log;
    draw->canvases().Draw(list);
    EXPECT_EQ(PixelAt(20, 15), "00ff00");
    EXPECT_EQ(log.Count(LogLevel::Error), 0); // missing pictures are the content reader's to report
}

} // namespace

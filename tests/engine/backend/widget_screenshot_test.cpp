// The offscreen target draws a fixture of every kind of widget the same way on every
// machine: the screenshot matches the stored picture within a small tolerance.
// CURIO_UPDATE_GOLDEN=1 writes the stored picture anew (look at it before committing).
#include "engine/host/host.h"
#include "harness/engine_harness.h"

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Renders a scene of widgets through a windowless Host into a PNG and measures how far it lies
// from a stored picture. The two strings below become files of a temporary content folder, beside
// a build list and a font. LoadRgba brings both pictures to one pixel layout, Compare reduces them
// to two numbers, and the first test sets limits on those. The second test feeds Compare pictures
// it paints itself, to show that the limits can be broken at all.
const char* kShape = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <rect x="0" y="0" width="64" height="64" fill="#3b6ea5"/>
  <circle cx="32" cy="32" r="24" fill="#f3d98b"/>
  <rect x="0" y="0" width="16" height="16" fill="#b03030"/>
</svg>)";

// The sprite has its red square in one corner, so a picture that is mirrored or turned wrongly
// changes pixels. Content in Scroll is 120 wide in a view of 60, and Overflow is 40 larger than
// its canvas each way, so both have parts that must be cut off.
const char* kScene = R"(<scene name="Widgets">
  <object name="Main"><Camera depth="0"/></object>
  <object name="Canvas">
    <Canvas renderMode="ScreenSpaceCamera" worldCamera="@Main"/>
    <CanvasScaler referenceWidth="320"/>
    <object name="Background">
      <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <Image color="#2e2016"/>
    </object>
    <object name="Picture">
      <RectTransform anchorMin="0 1" anchorMax="0 1" pivot="0 1" anchoredPosition="10 -10" sizeDelta="64 64"/>
      <Image sprite="Images/Test/shape"/>
    </object>
    <object name="Mirrored">
      <RectTransform anchorMin="0 1" anchorMax="0 1" pivot="0 1" anchoredPosition="84 -10" sizeDelta="32 64" localScale="-1 1 1"/>
      <Image sprite="Images/Test/shape" color="#ffffff80"/>
    </object>
    <object name="Turned">
      <RectTransform anchoredPosition="20 40" sizeDelta="80 30" localRotation="30"/>
      <Image color="#c4913f"/>
    </object>
    <object name="Pie">
      <RectTransform anchorMin="1 1" anchorMax="1 1" pivot="1 1" anchoredPosition="-10 -10" sizeDelta="64 64"/>
      <Image sprite="Images/Test/shape" type="Filled" fillMethod="Radial360" fillAmount="0.6"/>
    </object>
    <object name="Bar">
      <RectTransform anchorMin="1 1" anchorMax="1 1" pivot="1 1" anchoredPosition="-84 -10" sizeDelta="64 20"/>
      <Image type="Filled" fillMethod="Horizontal" fillAmount="0.25" color="#50c050"/>
    </object>
    <object name="Faded">
      <CanvasGroup alpha="0.5"/>
      <object name="Red">
        <RectTransform anchoredPosition="-90 -20" sizeDelta="60 60"/>
        <Image color="#e02020"/>
      </object>
    </object>
    <!-- A scroll view shows only what lies inside its viewport. -->
    <object name="Scroll">
      <RectTransform anchoredPosition="90 -40" sizeDelta="60 40"/>
      <Image color="#5a4030"/>
      <ScrollRect content="@Canvas/Scroll/Content" movementType="Unrestricted"/>
      <object name="Content">
        <RectTransform sizeDelta="120 20" anchoredPosition="20 0"/>
        <Image color="#f0dca8"/>
      </object>
    </object>
    <object name="Label">
      <RectTransform anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" anchoredPosition="0 8" sizeDelta="-20 40"/>
      <Text text="Find the &lt;color=#ffcc00&gt;brass&lt;/color&gt; key" fontSize="20" alignment="MiddleCenter" color="#f0dca8"/>
      <Outline effectColor="#000000" effectDistance="1 -1"/>
    </object>
  </object>
  <!-- Drawn after the main camera (higher depth), clipped to its viewport. -->
  <object name="Corner"><Camera rect="0.75 0 0.25 0.25" depth="1"/></object>
  <object name="CornerCanvas">
    <Canvas renderMode="ScreenSpaceCamera" worldCamera="@Corner"/>
    <object name="Overflow">
      <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="40 40"/>
      <Image color="#6060ff"/>
    </object>
  </object>
</scene>)";

// Two measures, because either alone can miss a fault: the mean (0 to 255, over all channels)
// catches a slight shift of the whole picture, the share (0 to 1) a small spot that is plainly
// wrong.
struct Difference {
    double meanAbs = 0;
    double farPixels = 0; // share of pixels with a channel more than 40 apart
};

// The caller owns the surface and must free it; null means that loading or converting failed.
// RGBA32 puts the bytes in the order R, G, B, A on any machine, which lets Compare walk them as
// plain bytes.
SDL_Surface* LoadRgba(const fs::path& file) {
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

// Gives no value when a picture cannot be read or the sizes differ, so that such a case is not
// mistaken for a difference of zero.
std::optional<Difference> Compare(const fs::path& a, const fs::path& b) {
    SDL_Surface* x = LoadRgba(a);
    SDL_Surface* y = LoadRgba(b);
    std::optional<Difference> d;
    // The loops below take width and height from x alone, so y must have the same size or they
    // would read past its end.
    if (x && y && x->w == y->w && x->h == y->h) {
        d = Difference{};
        long long sum = 0, far = 0;
        for (int row = 0; row < x->h; ++row) {
            // Rows are found by pitch, since a surface may pad its rows beyond w * 4 bytes, and
            // each surface has its own.
            auto* px = static_cast<const Uint8*>(x->pixels) + row * x->pitch;
            auto* py = static_cast<const Uint8*>(y->pixels) + row * y->pitch;
            for (int i = 0; i < x->w * 4; i += 4) {
                int worst = 0;
                for (int c = 0; c < 4; ++c) {
                    const int diff = std::abs(px[i + c] - py[i + c]);
                    sum += diff;
                    worst = std::max(worst, diff);
                }
                // Adds 0 or 1: a pixel counts once however many of its channels are off, and a
                // difference of exactly 40 does not count.
                far += worst > 40;
            }
        }
        const double pixels = static_cast<double>(x->w) * x->h;
        d->meanAbs = static_cast<double>(sum) / (pixels * 4);
        d->farPixels = static_cast<double>(far) / pixels;
    }
    if (x) SDL_FreeSurface(x);
    if (y) SDL_FreeSurface(y);
    return d;
}

TEST(WidgetScreenshotTest, TheFixtureLooksAsStored) {
    testing_support::TempDir content, work;
    content.Write("build.xml", R"(<build><scene name="Widgets" file="Scenes/Widgets"/></build>)");
    content.Write("Scenes/Widgets.xml", kScene);
    content.Write("Resources/Images/Test/shape.svg", kShape);
    // copy_file does not create missing folders, so the font's folder has to exist first.
    fs::create_directories(content.path() / "Resources/Fonts");
    fs::copy_file(testing_support::DemoContent() / "Resources/Fonts/DejaVuSans.ttf",
                  content.path() / "Resources/Fonts/DejaVuSans.ttf");
    const fs::path shot = work.path() / "widgets.png";
    RunOptions o;
    o.contentDir = content.path();
    o.dataDir = work.path() / "data";
    o.headless = true;
    // Size, dpi and time step are fixed so that the picture does not depend on the machine's
    // display or speed.
    o.width = 320;
    o.height = 240;
    o.dpi = 96;
    o.fixedDt = 1.0 / 60.0;
    o.frames = 2;
    o.screenshots = {{2, shot.string()}};
    // Must stand before the run, as the check below wants no warning or error from any part of it.
    LogCapture log;
    ASSERT_EQ(Host(o).Run(), 0);
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);

    const fs::path golden = fs::path(CURIO_SOURCE_DIR) / "tests/engine/backend/golden/widgets.png";
    // Reached even when the log check above has failed, because EXPECT does not end the test. The
    // skip keeps a run that wrote the picture from counting as a comparison that passed.
    if (std::getenv("CURIO_UPDATE_GOLDEN")) {
        fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote " << golden;
    }
    ASSERT_TRUE(fs::exists(golden)) << "no stored picture; run with CURIO_UPDATE_GOLDEN=1 and look at it";
    auto d = Compare(shot, golden);
    ASSERT_TRUE(d) << "the pictures differ in size or cannot be read";
    EXPECT_LT(d->meanAbs, 2.0);
    // In a picture of 320x240 the limit is 384 of 76800 pixels. Were 384 pixels black instead of
    // white, the mean would be only 384 * 765 / 307200 = 0.96 and pass; this line is what fails.
    EXPECT_LT(d->farPixels, 0.005) << "see " << shot;
    // Keeps the picture under a fixed name outside the work folder. A failed log check leads here
    // too, but a failed ASSERT above has already left the test.
    if (HasFailure())
        fs::copy_file(shot, fs::temp_directory_path() / "widgets-actual.png",
                      fs::copy_options::overwrite_existing);
}

TEST(WidgetScreenshotTest, TheComparisonSeesAChangedPicture) {
    // The tolerance must not swallow a real change: a moved rectangle is far off.
    testing_support::TempDir dir;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
    IMG_SavePNG(s, (dir.path() / "a.png").string().c_str());
    SDL_Rect box{0, 0, 10, 10};
    SDL_FillRect(s, &box, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    IMG_SavePNG(s, (dir.path() / "b.png").string().c_str());
    SDL_FreeSurface(s);
    auto same = Compare(dir.path() / "a.png", dir.path() / "a.png");
    auto moved = Compare(dir.path() / "a.png", dir.path() / "b.png");
    ASSERT_TRUE(same && moved);
    EXPECT_EQ(same->farPixels, 0);
    // The box covers 10 * 10 of 40 * 40 pixels, a share of 0.0625, more than ten times what the
    // fixture test allows.
    EXPECT_GT(moved->farPixels, 0.05);
}

} // namespace

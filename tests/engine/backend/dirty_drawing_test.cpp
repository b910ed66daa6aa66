// Drawing only what changed gives, frame by frame, exactly the pixels of a full redraw of
// the same scene: a picture flying across while it spins and grows, a mirrored one, a dial
// filling (a fan), a fading one, one switched off halfway, a text whose words change, over
// a tinted backdrop reaching past the screen. Two software targets draw each frame, one
// redrawing only the changed rectangles, the other every pixel; their pixels must match
// to the bit, and the first must have drawn little: nothing at all once the scene is still.
#include "engine/core/game_object.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/host/draw_stack.h"
#include "engine/platform/screen.h"
#include "engine/text/ttf_font_metrics.h"
#include "engine/tween/tween.h"
#include "harness/engine_harness.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 321, kHeight = 203; // odd, so halves and scales round

struct DirtyDrawingTest : ::testing::Test {
    testing_support::EngineHarness h;
    FontLibrary fonts;
    std::unique_ptr<DrawStack> changes, whole;
    std::unique_ptr<TtfFontMetrics> metrics;

    void SetUp() override {
        const auto demo = testing_support::DemoContent() / "Resources";
        for (const char* f :
             {"Fonts/DejaVuSans.ttf", "Images/Workshop/background.png", "Images/Workshop/anchor.png",
              "Images/Workshop/alarm_clock.png", "Images/Workshop/compass.png"}) {
            std::filesystem::create_directories((h.contentDir() / "Resources" / f).parent_path());
            std::filesystem::copy_file(demo / f, h.contentDir() / "Resources" / f);
        }
        h.WriteBuildList({"Main"});
        h.WriteContent("Scenes/Main.xml", R"(<scene name="Main">
  <object name="Canvas"><Canvas/>
    <object name="Backdrop"><RectTransform anchorMin="-0.1 -0.1" anchorMax="1.1 1.1" sizeDelta="0 0"/>
      <Image sprite="Images/Workshop/background" color="#4A3A2E"/></object>
    <object name="Art"><RectTransform anchorMin="0.05 0.1" anchorMax="0.95 0.9" sizeDelta="0 0"/>
      <Image sprite="Images/Workshop/background"/></object>
    <object name="Mirrored"><RectTransform anchoredPosition="90 40" sizeDelta="47 33" localScale="-1 1 1"/>
      <Image sprite="Images/Workshop/anchor"/></object>
    <object name="Dial"><RectTransform anchoredPosition="-100 -50" sizeDelta="41 41"/>
      <Image sprite="Images/Workshop/compass" type="Filled" fillAmount="0.1"/></object>
    <object name="Fader"><RectTransform anchoredPosition="60 -60" sizeDelta="35 35"/>
      <Image sprite="Images/Workshop/compass"/></object>
    <object name="Label"><RectTransform anchoredPosition="0 70" sizeDelta="200 30"/>
      <Text text="Brass key" fontSize="17"/></object>
    <object name="Flyer"><RectTransform anchoredPosition="-120 30" sizeDelta="30 30"/>
      <Image sprite="Images/Workshop/alarm_clock"/></object>
  </object>
</scene>)");
        changes = DrawStack::Open(true, kWidth, kHeight, fonts);
        whole = DrawStack::Open(true, kWidth, kHeight, fonts);
        ASSERT_TRUE(changes && whole);
        whole->canvases().SetSoftware(true, false);
        metrics = std::make_unique<TtfFontMetrics>(fonts);
        Screen::Report(kWidth, kHeight, 96, false);
        ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
    }

    void StartMotion() {
        auto* flyer = GameObject::Find("Flyer")->rectTransform();
        Tween::Move(flyer, {150, -80}, 0.6f);
        Tween::Rotate(flyer, 400, 0.6f);
        Tween::Scale(flyer, {2.3f, 1.7f, 1}, 0.5f);
        auto* dial = GameObject::Find("Dial")->GetComponent<Image>();
        Tween::Value(dial, 0.1f, 1, 0.5f, [dial](float v) { dial->fillAmount = v; });
        Tween::Fade(GameObject::Find("Fader")->GetComponent<Image>(), 0.2f, 0.4f);
    }

    static std::vector<Uint8> Pixels(DrawStack& stack) {
        std::vector<Uint8> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
        SDL_RenderReadPixels(stack.target().renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                             kWidth * 4);
        return rgba;
    }

    // Where the two frames first differ, or "" when they are the same.
    static std::string FirstDifference(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return "pixel " + std::to_string(i / 4 % kWidth) + "," + std::to_string(i / 4 / kWidth) +
                       " channel " + std::to_string(i % 4) + ": " + std::to_string(a[i]) + " drawn, " +
                       std::to_string(b[i]) + " in the full redraw";
        return "";
    }

    static long long DrawnArea(DrawStack& stack) {
        long long area = 0;
        for (const PixelRect& r : stack.canvases().drawnRects())
            area += r.area();
        return area;
    }
};

TEST_F(DirtyDrawingTest, EveryFrameMatchesAFullRedrawToTheBitWhileDrawingOnlyWhatChanged) {
    StartMotion();
    const long long screen = static_cast<long long>(kWidth) * kHeight;
    long long movingArea = 0;
    int movingFrames = 0, framesCompared = 0;
    for (int frame = 0; frame < 70; ++frame) {
        h.Step();
        if (frame < 40 && frame % 7 == 3)
            GameObject::Find("Label")->GetComponent<Text>()->text = "Key " + std::to_string(frame);
        if (frame == 20) GameObject::Find("Mirrored")->SetActive(false);
        changes->canvases().DrawFrame();
        whole->canvases().DrawFrame();
        ASSERT_EQ(FirstDifference(Pixels(*changes), Pixels(*whole)), "") << "frame " << frame;
        ++framesCompared;
        const long long drawn = DrawnArea(*changes);
        if (frame == 0) {
            EXPECT_EQ(drawn, screen) << "the first frame is drawn whole";
        }
        if (frame > 0 && frame < 30) {
            EXPECT_GT(drawn, 0) << "frame " << frame << " moves";
            movingArea += drawn;
            ++movingFrames;
        }
        if (frame >= 50) {
            EXPECT_EQ(drawn, 0) << "frame " << frame << ": the scene is still";
        }
    }
    EXPECT_EQ(framesCompared, 70);
    EXPECT_LT(movingArea, movingFrames * screen / 2) << "moving frames redraw well under half the screen";
}

} // namespace

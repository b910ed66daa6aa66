// A text becomes a texture once: drawing it unchanged, moving it or fading it renders
// nothing new; changing its words, colours or size does. The real font measures it.
#include "engine/core/game_object.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/font_metrics.h"
#include "engine/graphics/text.h"
#include "engine/host/draw_stack.h"
#include "engine/platform/screen.h"
#include "engine/text/ttf_font_metrics.h"
#include "harness/engine_harness.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Members are destroyed in reverse order, so the metrics and the draw stack go before the font
// library they were built with, and the harness goes last.
struct TextRendererTest : ::testing::Test {
    testing_support::EngineHarness h;
    FontLibrary fonts;
    std::unique_ptr<DrawStack> draw;
    std::unique_ptr<TtfFontMetrics> metrics;
    Text* text = nullptr;
    void SetUp() override {
        std::filesystem::create_directories(h.contentDir() / "Resources/Fonts");
        // The harness has a content folder of its own, so the font is copied there before anything
        // measures or draws with it.
        std::filesystem::copy_file(testing_support::DemoContent() / "Resources/Fonts/DejaVuSans.ttf",
                                   h.contentDir() / "Resources/Fonts/DejaVuSans.ttf");
        h.WriteBuildList({"Main"});
        h.WriteContent("Scenes/Main.xml", R"(<scene name="Main">
  <object name="Canvas"><Canvas/><CanvasGroup/>
    <object name="Label"><RectTransform sizeDelta="300 60"/><Text text="Brass key" fontSize="24"/></object>
  </object>
</scene>)");
        draw = DrawStack::Open(true, 320, 240, fonts);
        // Constructing the metrics also makes them the current ones, so the scene loaded below is
        // measured with the real font.
        metrics = std::make_unique<TtfFontMetrics>(fonts);
        Screen::Report(320, 240, 96, false);
        ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
        text = GameObject::Find("Label")->GetComponent<Text>();
    }
    // The count is a running total, not a count per frame: an unchanged number means that the
    // frame rendered no text anew.
    int DrawAndCount() {
        draw->canvases().DrawFrame();
        return draw->texts().renderCount();
    }
};

TEST_F(TextRendererTest, RendersATextAgainOnlyWhenItsLookChanges) {
    EXPECT_EQ(DrawAndCount(), 1);
    EXPECT_EQ(DrawAndCount(), 1);
    // Position, the text's own alpha and the group's alpha change together, and the total must
    // stay at 1.
    text->rectTransform()->anchoredPosition = {30, -10};
    text->color.a = 0.4f;
    GameObject::Find("Canvas")->GetComponent<CanvasGroup>()->alpha = 0.5f;
    EXPECT_EQ(DrawAndCount(), 1);
    text->text = "Brass key found";
    EXPECT_EQ(DrawAndCount(), 2);
    // Alpha stays at 0.4, so the new render is due to the red, green and blue values alone.
    text->color = Color(1, 0, 0, 0.4f);
    EXPECT_EQ(DrawAndCount(), 3);
    text->fontSize = 30;
    EXPECT_EQ(DrawAndCount(), 4);
}

TEST_F(TextRendererTest, TheRealFontMeasuresProportionally) {
    FontMetrics& m = FontMetrics::Current();
    EXPECT_EQ(&m, metrics.get());
    EXPECT_LT(m.TextWidth("", 20, "iiii"), m.TextWidth("", 20, "WWWW"));
    // Doubling the size should double the width; the 3 units of slack allow for rounding at each
    // size.
    EXPECT_NEAR(m.TextWidth("", 40, "Brass"), 2 * m.TextWidth("", 20, "Brass"), 3);
    EXPECT_GT(m.LineHeight("", 20), 20);
    EXPECT_EQ(m.TextWidth("", 20, ""), 0);
    LogCapture log;
    // An unknown font falls back to the default one, with a warning, so the widths match.
    EXPECT_EQ(m.TextWidth("Fonts/Nope", 20, "Brass"), m.TextWidth("", 20, "Brass"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no font \"Fonts/Nope\""));
    // Kept only to compare addresses. The object is gone after the reset, so it must not be
    // dereferenced.
    const FontMetrics* gone = metrics.get();
    metrics.reset(); // the fixed metrics take over again
    EXPECT_NE(&FontMetrics::Current(), gone);
}

TEST(ScreenTest, ReportsChangesOnceAndRecordsFullScreenWithoutAWindow) {
    // Sets a known starting state before the listener is added, so the identical report below
    // counts as no change.
    Screen::Report(800, 600, 96, false);
    int changes = 0;
    int id = Screen::changed().AddListener([&] { ++changes; });
    Screen::Report(800, 600, 96, false);
    EXPECT_EQ(changes, 0);
    Screen::Report(1024, 768, 96, false);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Screen::width(), 1024);
    Screen::SetFullScreen(true);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(changes, 2);
    // The listener refers to a local variable, so it is removed before the test returns and before
    // the last report puts the size and window mode back.
    Screen::changed().RemoveListener(id);
    Screen::Report(800, 600, 96, false);
}

} // namespace

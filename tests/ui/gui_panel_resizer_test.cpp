// The HUD layout for one screen: bottom panel height from the screen's physical height, the
// buttons scaled from their pictures, the task panel between them, the play area above, and
// the task panel started with the size it was given. Then the same after the window changes.
#include "app/gui_parameters.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "harness/engine_harness.h"
#include "play/text_panel_worker.h"
#include "ui/aspect_fitter.h"
#include "ui/end_screen_resizer.h"
#include "ui/gui_panel_resizer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using game::GUIPanelResizer;

// Layout numbers go through float products; a few units in the last place do not matter.
::testing::AssertionResult Near(engine::Vector2 actual, engine::Vector2 expected) {
    if (std::abs(actual.x - expected.x) < 1e-3f && std::abs(actual.y - expected.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y << ")";
}

TEST(GUIPanelResizerFraction, FollowsTheScreenHeightBetweenThreeAndTenInches) {
    struct Case {
        float inches, p;
    };
    const std::vector<Case> cases{{1, 0.15f}, {3, 0.15f}, {6.5f, 0.13f}, {10, 0.11f}, {14, 0.11f}};
    for (const auto& c : cases)
        EXPECT_NEAR(GUIPanelResizer::BottomPanelFraction(c.inches, 3, 10, 0.15f, 0.11f), c.p, 1e-6)
            << c.inches;
    EXPECT_FLOAT_EQ(GUIPanelResizer::CanvasHeight(2340, 1080), 1080 * 800 / 2340.f);
}

class GUIPanelResizerTest : public ::testing::Test {
public:
    testing_support::EngineHarness h;

    ~GUIPanelResizerTest() override { engine::ScreenSize::Set(800, 600, 96); }

    static void GiveSprite(const char* path, float w, float hgt) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->rect = {0, 0, w, hgt};
        engine::GameObject::Find(path)->GetComponent<engine::Image>()->sprite = sprite;
    }
    static engine::RectTransform* Rt(const char* path) {
        return engine::GameObject::Find(path)->rectTransform();
    }

    GUIPanelResizer* Load() {
        h.WriteBuildList({"Hud"});
        h.WriteContent("Templates/Word.xml",
                       R"(<object name="Word"><TaskObjectScript TextObject="@."/><Text/></object>)");
        h.WriteContent("Scenes/Hud.xml", R"(<scene name="Hud">
  <object name="Screen"><GUIParameters/></object>
  <object name="LevelCanvas"><Canvas/><CanvasScaler/>
    <object name="LevelPanel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <object name="BackgroundArt"><AspectFitter aspectRatio="1.7777778"/></object>
    </object>
  </object>
  <object name="Canvas"><Canvas sortingOrder="10"/><CanvasScaler/>
    <object name="GuiPanel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <GUIPanelResizer BottomPanel="@Canvas/GuiPanel/BottomPanel" MenuImage="@Canvas/GuiPanel/Menu"
        HintButton="@Canvas/GuiPanel/Hint" ScopeButton="@Canvas/GuiPanel/Scope" TaskPanel="@Canvas/GuiPanel/TaskPanel"
        TextPanel="@Canvas/GuiPanel/TaskPanel/TextPanel" ItemCountPanel="@Canvas/GuiPanel/Counter"
        taskPanelScopeMultiplier="1" taskPanelScopeLeft="1" taskPanelVerticalOffset="10 0"/>
      <object name="BottomPanel"><Image/></object>
      <object name="Menu"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="0 0"/><Image/></object>
      <object name="Scope"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="100 0"/><Image/>
        <object name="Text"><Text fontSize="9"/></object></object>
      <object name="Hint"><RectTransform anchorMin="1 0" anchorMax="1 0" pivot="1 0" anchoredPosition="-20 10"/><Image/>
        <object name="Text_Hint"><Text/></object></object>
      <object name="Counter" active="false"><Image/></object>
      <object name="TaskPanel"><Image/>
        <object name="TextPanel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
          <TextPanelWorker wordTemplate="Templates/Word"/><Text/></object>
      </object>
    </object>
  </object>
</scene>)");
        // 1000 x 250 pixels at 100 dpi: 2.5 inches high, below the 3 inches of the smallest panel.
        engine::ScreenSize::Set(1000, 250, 100);
        EXPECT_TRUE(h.LoadScene("Hud")) << h.Problems();
        GiveSprite("Canvas/GuiPanel/BottomPanel", 1600, 100);
        GiveSprite("Canvas/GuiPanel/Menu", 100, 100);
        GiveSprite("Canvas/GuiPanel/Scope", 80, 100);
        GiveSprite("Canvas/GuiPanel/Hint", 120, 100);
        auto* resizer = engine::GameObject::Find("Canvas/GuiPanel")->GetComponent<GUIPanelResizer>();
        h.Step(); // Start: the first layout, before the pictures above were known
        resizer->InitGUIPanelResizer(game::GUIParameters::Instance.Get(), {});
        return resizer;
    }
};

TEST_F(GUIPanelResizerTest, LaysOutTheHudForASmallScreen) {
    auto* r = Load();
    ASSERT_NE(r, nullptr);
    // Canvas 800 x 200 units; the bottom panel takes 15%: 30 units, picture 100 high.
    EXPECT_FLOAT_EQ(r->bottomPanelHeightInPercent, 0.15f);
    EXPECT_FLOAT_EQ(r->sizeMultiplier, 0.3f);
    EXPECT_TRUE(Near(Rt("Canvas/GuiPanel/BottomPanel")->sizeDelta, (engine::Vector2{800, 30})));
    EXPECT_FLOAT_EQ(game::GUIParameters::Instance->minZoom, 0.85f);

    struct Button {
        const char* path;
        engine::Vector2 size, position;
    };
    const std::vector<Button> buttons{
        {"Canvas/GuiPanel/Menu", {30, 30}, {0, 0}},
        {"Canvas/GuiPanel/Scope", {24, 30}, {30, 0}},
        {"Canvas/GuiPanel/Hint", {36, 30}, {-6, 3}},
    };
    for (const auto& b : buttons) {
        EXPECT_TRUE(Near(Rt(b.path)->sizeDelta, b.size)) << b.path;
        EXPECT_TRUE(Near(Rt(b.path)->anchoredPosition, b.position)) << b.path;
    }
    EXPECT_FLOAT_EQ(r->menuButtonSize, 30);
    EXPECT_FLOAT_EQ(r->scopeButtonSize, 24);
    EXPECT_FLOAT_EQ(r->hintButtonSize, 36);
    EXPECT_FLOAT_EQ(r->counterSize, 0); // hidden

    // Between the menu and scope buttons on the left and the hint button on the right.
    auto* task = Rt("Canvas/GuiPanel/TaskPanel");
    EXPECT_TRUE(Near(task->anchoredPosition, (engine::Vector2{54, 3})));
    EXPECT_TRUE(Near(task->sizeDelta, (engine::Vector2{710, 25.5f})));
    auto* panel = engine::GameObject::Find("Canvas/GuiPanel/TaskPanel/TextPanel")
                      ->GetComponent<game::TextPanelWorker>();
    EXPECT_TRUE(Near(panel->textPanelSize, (engine::Vector2{710, 25.5f})));

    // The play area starts above the panel and the level is scaled into it.
    EXPECT_FLOAT_EQ(Rt("LevelCanvas/LevelPanel")->anchorMin.y, 0.15f);
    EXPECT_FLOAT_EQ(
        engine::GameObject::Find("LevelCanvas")->GetComponent<engine::CanvasScaler>()->scaleFactor, 0.85f);
    EXPECT_FALSE(r->firstTime);
    EXPECT_EQ(engine::GameObject::Find("Canvas/GuiPanel/Scope/Text")->GetComponent<engine::Text>()->fontSize,
              20);
    // Three hints at the start of a game.
    EXPECT_EQ(engine::GameObject::Find("Canvas/GuiPanel/Hint/Text_Hint")->GetComponent<engine::Text>()->text,
              "3");
}

TEST_F(GUIPanelResizerTest, LaysOutAgainWhenTheWindowChanges) {
    auto* r = Load();
    // 1000 x 400 at 100 dpi: 4 inches high, canvas 320 units.
    engine::ScreenSize::Set(1000, 400, 100);
    h.Step(2);
    const float p = (10 * 0.15f - 3 * 0.11f + 4 * (0.11f - 0.15f)) / 7;
    EXPECT_NEAR(r->bottomPanelHeightInPercent, p, 1e-6);
    EXPECT_NEAR(Rt("Canvas/GuiPanel/BottomPanel")->sizeDelta.y, 320 * p, 1e-3);
    EXPECT_NEAR(game::GUIParameters::Instance->minZoom, 1 - p, 1e-6);
    EXPECT_NEAR(Rt("LevelCanvas/LevelPanel")->anchorMin.y, p, 1e-6);
    // The buttons keep their first positions scaled, not the positions of the last layout.
    EXPECT_NEAR(Rt("Canvas/GuiPanel/Hint")->anchoredPosition.x, -20 * r->sizeMultiplier, 1e-4);
}

TEST(AspectFitterSize, KeepsTheProportionsInsideTheParent) {
    struct Case {
        float parentW, parentH, w, h;
    };
    const std::vector<Case> cases{{1600, 900, 1600, 900}, {2340, 864, 1536, 864}, {800, 600, 800, 450}};
    for (const auto& c : cases) {
        float w = 0, hgt = 0;
        game::AspectFitter::FittedSize(16.f / 9.f, c.parentW, c.parentH, w, hgt);
        EXPECT_NEAR(w, c.w, 1e-2) << c.parentW << "x" << c.parentH;
        EXPECT_NEAR(hgt, c.h, 1e-2) << c.parentW << "x" << c.parentH;
    }
}

TEST(EndScreenResizerScale, FitsNinetyPercentOfTheParent) {
    struct Case {
        float w, h, pw, ph, scale;
    };
    // Limited by the height (0.9 x 400 high), then by the width (0.9 x 500 wide).
    const std::vector<Case> cases{
        {400, 300, 1000, 400, 1.2f}, {400, 100, 500, 1000, 1.125f}, {0, 100, 500, 500, 1}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(game::EndScreenResizer::DialogScale(c.w, c.h, c.pw, c.ph), c.scale)
            << c.w << "x" << c.h;
}

} // namespace

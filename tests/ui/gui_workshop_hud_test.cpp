// The demo's Workshop with the shared HUD templates: the scene builds without content errors,
// the HUD fits the screen, the background keeps its shape above the bottom panel, and the
// task panel holds the first play's words. Reached from the pre-menu, the Workshop's own copy
// of the application object gives way to the first one.
#include "app/app_controller.h"
#include "app/gui_parameters.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/screen_size.h"
#include "harness/engine_harness.h"
#include "play/game_logic_find.h"
#include "play/task_object_script.h"
#include "play/text_panel_worker.h"
#include "ui/gui_panel_resizer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

class WorkshopHudTest : public ::testing::Test {
public:
    testing_support::EngineHarness h{testing_support::DemoContent()};
    ~WorkshopHudTest() override { engine::ScreenSize::Set(800, 600, 96); }

    // Lines about the scene file or the HUD's templates, which this test guards.
    std::string OwnProblems() {
        std::string out;
        for (const auto& line : h.log().Lines()) {
            if (line.level == engine::LogLevel::Info) continue;
            const std::string& t = line.text;
            if (t.find("Workshop.xml") != std::string::npos || t.find("Templates/Hud") != std::string::npos ||
                t.find("TextPanelWorker") != std::string::npos || t.find("Images/Hud") != std::string::npos)
                out += t + "\n";
        }
        return out;
    }
};

TEST_F(WorkshopHudTest, ThePhoneLayoutFitsTheSceneAboveTheHudAndListsTheFirstWords) {
    engine::ScreenSize::Set(2340, 1080, 400);
    ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
    h.Step();
    auto* app = game::AppController::Instance.Get();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(h.LoadScene("Workshop")) << h.Problems();
    h.Step(3);
    EXPECT_EQ(OwnProblems(), "");
    EXPECT_EQ(game::AppController::Instance.Get(), app);

    // 2.7 inches high: the template's largest panel share, 0.2 of the screen.
    auto* resizer =
        engine::GameObject::Find("GUIPanelCanvas/GuiPanel")->GetComponent<game::GUIPanelResizer>();
    ASSERT_NE(resizer, nullptr);
    EXPECT_FLOAT_EQ(resizer->bottomPanelHeightInPercent, 0.2f);
    EXPECT_NEAR(game::GUIParameters::Instance->minZoom, 0.8f, 1e-6);

    // The background keeps 16:9 inside the play area: 864 pixels high, 1536 wide, centred.
    auto* art = engine::GameObject::Find("LevelCanvas/LevelPanel/BackgroundArt")->rectTransform();
    const engine::Rect bounds = art->WorldBounds();
    EXPECT_NEAR(bounds.height, 864, 1);
    EXPECT_NEAR(bounds.width, 1536, 1);
    EXPECT_NEAR(bounds.x, 402, 1);
    EXPECT_NEAR(bounds.y, 216, 1);

    // First play: the pendulum (always asked for) and the first fixed list.
    auto* panel = engine::GameObject::Find("GUIPanelCanvas/GuiPanel/TaskPanel/TextPanel")
                      ->GetComponent<game::TextPanelWorker>();
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(panel->WordsCount(), 8);
    EXPECT_NE(panel->GetElementWithName("pendulum", false), nullptr);
    EXPECT_EQ(panel->actualStringsCount, 2);
    for (const auto& word : panel->wordsList) {
        auto* rt = word->gameObject()->rectTransform();
        EXPECT_GE(rt->anchoredPosition.x, 0) << word->ItemName;
        EXPECT_LE(rt->anchoredPosition.x + rt->sizeDelta.x, panel->textPanelSize.x + 0.01f) << word->ItemName;
    }
    EXPECT_EQ(panel->delimitersList.size(), static_cast<size_t>(panel->WordsCount() - 2));
}

} // namespace

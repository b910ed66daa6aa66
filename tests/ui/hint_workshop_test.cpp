// A hint in the demo's Workshop, as a player takes it: a tap on the HUD's hint button through
// the event system spends one of the three hints of a fresh game (the count beside the button
// and the store say 2) and rings an object of the task list; a few seconds later the first
// play's hint tour points at the scope.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/prefs_tools.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/events/input_state.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "engine/widgets/button.h"
#include "hints/game_buttons_panel.h"
#include "play/game_logic_find.h"
#include "play/pick_item.h"
#include "play/text_panel_worker.h"
#include "workshop_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using WorkshopHintTest = ui_test::WorkshopFixture;

TEST_F(WorkshopHintTest, TheHintButtonSpendsAHintAndRingsAnObjectOfTheTaskList) {
    ASSERT_TRUE(h.LoadScene("Workshop")) << h.Problems();
    for (int i = 0; i < 3; ++i)
        Frame();
    auto* count = Hud("HintButton/Text_Hint");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetComponent<engine::Text>()->text, "3");

    Tap(Hud("HintButton"));
    EXPECT_EQ(count->GetComponent<engine::Text>()->text, "2");
    EXPECT_EQ(game::PrefsTools::GetHint(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HintNum", -1), 2);

    auto* panel = game::GameButtonsPanel::Instance.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->hintObj);
    auto* item = panel->hintObj.Get();
    auto* logic = game::GameLogicFind::Instance.Get();
    const bool listed = std::any_of(logic->activeItems.begin(), logic->activeItems.end(),
                                    [&](const auto& r) { return r.Get() == item; });
    EXPECT_TRUE(listed) << item->name() << " is not asked for";
    auto* words = logic->Panel();
    EXPECT_NE(words->GetElementWithName(item->GetComponent<game::PickItem>()->itemName, true), nullptr);
    auto* pick = item->GetComponent<game::PickItem>();
    ASSERT_TRUE(pick->lassoGO);
    EXPECT_TRUE(pick->lassoGO->activeInHierarchy());
    EXPECT_EQ(pick->lassoGO->parent(), item->parent());
    const engine::Rect ring = pick->lassoGO->rectTransform()->WorldBounds();
    EXPECT_TRUE(ring.Contains(item->rectTransform()->WorldBounds().center()))
        << "the ring is round the object";

    h.StepSeconds(3.1);
    EXPECT_FALSE(pick->lassoGO) << "the ring goes after three seconds";
}

TEST_F(WorkshopHintTest, TheFirstPlayShowsTheHintTourAtTheScope) {
    ASSERT_TRUE(h.LoadScene("Workshop")) << h.Problems();
    h.StepSeconds(2.2);
    auto* bubble = engine::GameObject::Find("PhotoHintInfoTab");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetComponentInChildren<engine::Text>()->text,
              "Tap the magnifier to see one of the objects up close");
    const engine::Rect scope = Hud("Scope")->rectTransform()->WorldBounds();
    const engine::Rect box = bubble->rectTransform()->WorldBounds();
    EXPECT_GE(box.y, scope.y + scope.height - 1) << "above the scope, pointing at it";
    EXPECT_LT(box.x, scope.center().x);
    EXPECT_GT(box.x + box.width, scope.center().x);
    EXPECT_GE(box.x, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HintInfoPanelShown", 0), 1);
}

TEST_F(WorkshopHintTest, TheEndScreensReplayAndNextAreTheControlsWaysOut) {
    ASSERT_TRUE(h.LoadScene("Workshop")) << h.Problems();
    Frame();
    game::Debuger::EnableLog() = true;
    auto* app = game::AppController::Instance.Get();
    ASSERT_NE(app, nullptr);
    auto* card = engine::GameObject::Find("EndScreenCanvas")->FindChild("EndScreen/Panel");
    ASSERT_NE(card, nullptr);
    // What the buttons do when tapped (the card is shown only once the room is searched).
    card->FindChild("Next")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(h.log().Contains("GameButtonsPanel : Next"));
    EXPECT_EQ(app->levelToLoad, 1) << "the demo's game map is in use (skip_map=\"false\"): back to it";
    app->loadSceneInProgress = false;
    card->FindChild("Replay")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(h.log().Contains("GameButtonsPanel : Replay"));
    EXPECT_EQ(app->levelToLoad, 2);
}

} // namespace

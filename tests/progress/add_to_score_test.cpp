// A found item's "+points" flies to the score corner, fades on the way and is gone after four
// seconds.
#include "progress/add_to_score_script.h"

#include "harness/engine_harness.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/text.h"

#include <gtest/gtest.h>

namespace {

TEST(AddToScoreTest, ThePointsFlyToTheScoreFadeAndGo) {
    testing_support::EngineHarness h;
    engine::ScreenSize::Set(1000, 500, 96);
    h.WriteBuildList({"Main"});
    // The half-size parent matters: a target worked out in the parent's units instead of the
    // screen's would miss the position checked below.
    h.WriteContent("Scenes/Main.xml", R"(<scene name="Main">
  <object name="Canvas"><Canvas/>
    <object name="Art"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0" localScale="0.5 0.5 1"/>
      <object name="PopUpScoreText"><RectTransform anchoredPosition="-200 -100"/><Text text="+150"/></object>
    </object>
  </object>
</scene>)");
    ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
    auto* popUp = engine::GameObject::Find("PopUpScoreText");
    auto* text = popUp->GetComponent<engine::Text>();
    popUp->AddComponent<game::AddToScoreScript>();
    h.StepSeconds(1.25);
    EXPECT_GT(text->color.a, 0.05f) << "fading, not gone";
    EXPECT_LT(text->color.a, 0.95f);
    h.StepSeconds(1.3);
    EXPECT_FLOAT_EQ(text->color.a, 0);
    h.StepSeconds(0.5);
    // By now 3.05 seconds have passed and the flight is over. On a 1000 by 500 screen the target
    // is 880, and 475, which is 0.95 of the height.
    const engine::Vector2 at = popUp->rectTransform()->position();
    EXPECT_NEAR(at.x, 880, 0.5f) << "0.88 of the screen's width, whatever the parent's scale";
    EXPECT_NEAR(at.y, 475, 0.5f);
    h.StepSeconds(0.9);
    // The two looks fall at 3.95 and 4.15 seconds, one on each side of the removal.
    EXPECT_NE(engine::GameObject::Find("PopUpScoreText"), nullptr);
    h.StepSeconds(0.2);
    EXPECT_EQ(engine::GameObject::Find("PopUpScoreText"), nullptr);
    // The screen size is set globally and outlives the test, so it is changed back for whatever
    // runs next.
    engine::ScreenSize::Set(800, 600, 96);
}

} // namespace

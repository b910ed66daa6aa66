// The rule actions of the in-scene controls, run from the location's own rule file as the game
// loads it: scrolltoitem scrolls the scene to its actor; messageonmap shows one bubble per
// message (until the application object makes bubbles it says so and shows none).
#include "hints_fixture.h"

#include "rules/action_handlers.h"

using hints_test::Controls;

namespace {

struct HintActionsTest : hints_test::HintsFixture {
    // A tap on "a" runs `actions` instead of finding it.
    void OnTapOfA(const std::string& actions) {
        Rules("<rule event=\"tapped\" item=\"a\" scene=\"\" cancelstd=\"yes\">" + actions + "</rule>");
    }
    void TapA() {
        Pick("a")->Pick();
        h.Step(2);
    }
};

TEST_F(HintActionsTest, ScrollToItemScrollsTheSceneToItsActor) {
    OnTapOfA(R"(<action type="scrolltoitem" actor="c"/>)");
    PlayWith({});
    TapA();
    EXPECT_EQ(LogCount("VORTANE GameButtonsPanel : ScrollMoveToObj - Pick c "), 1);
    EXPECT_FALSE(game::ActionHandlers::Get().IsPending(game::GPAction::ActType::AT_ScrollToItem));
}

TEST_F(HintActionsTest, ScrollToItemWithoutTheControlsDoesNothing) {
    OnTapOfA(R"(<action type="scrolltoitem" actor="c"/>)");
    play_test::Location loc;
    Play(loc);
    TapA();
    EXPECT_EQ(LogCount("ScrollMoveToObj"), 0);
    EXPECT_FALSE(h.log().Contains(engine::LogLevel::Warning, "nothing to act on"));
}

TEST_F(HintActionsTest, MessageOnMapShowsOneBubblePerMessage) {
    OnTapOfA(R"(<action type="messageonmap" actor="b" message="note_on_b"/>
                <action type="messageonmap" actor="b" message=""/>)");
    PlayWith({});
    TapA();
    engine::GameObject* bubble = Find("note_on_b");
    ASSERT_NE(bubble, nullptr) << "the message's bubble, named after it";
    EXPECT_EQ(bubble->parent(), Item("b")->parent()) << "beside its actor";
    TapA();
    int bubbles = 0;
    for (const auto& child : Art()->children())
        bubbles += child->name() == "note_on_b";
    EXPECT_EQ(bubbles, 1) << "the second finds the first by its name";
    EXPECT_EQ(Art()->children().back()->name(), "note_on_b") << "no bubble for an empty message";
}

TEST_F(HintActionsTest, MessageOnMapWithoutABubbleTemplateSaysSo) {
    OnTapOfA(R"(<action type="messageonmap" actor="b" message="note_on_b"/>)");
    PlayWith({});
    App().popupBubbleTemplate.clear();
    TapA();
    EXPECT_EQ(LogCount("the application object has no popupBubbleTemplate; no bubble note_on_b"), 1);
    EXPECT_EQ(Find("note_on_b"), nullptr);
}

} // namespace

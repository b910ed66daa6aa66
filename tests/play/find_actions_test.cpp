// The rule actions on findable items, run through the dispatcher from rules of the location.
#include "play_fixture.h"

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "play/text_panel_worker.h"
#include "rules/rule_scene_probes.h"

namespace play_test {

namespace {
// Each tap on the object `tap` (a passive prop) runs the actions.
std::string OnTap(const std::string& tap, const std::string& actions) {
    // The two strings go into the XML unescaped, so they must already be valid attribute text and
    // elements. Results can be joined with + into one rule set, as the tests below do.
    return "<rule scene=\"Kitchen\" event=\"tapped\" item=\"" + tap + "\">" + actions + "</rule>";
}

// Two of the four objects are on the first-play list and two are asked for, so selectedItemsCount
// starts at 2, with c and the prop left out of the choice.
Location WithProp() {
    Location loc;
    loc.items = {"a", "b", "c", "prop"};
    loc.logic = "firstElements=\"" + Refs("a b") + "\"";
    loc.level = R"(itemScore="100" items_to_find="2")";
    return loc;
}

// The prop only carries rules: shown, never findable.
game::GameLogicFind& PlayWithProp(PlayFixture& f) {
    // Play has to come first, because the prop's PickItem can be looked up only once the scene is
    // loaded. The type is then overwritten directly, after the selection has run.
    auto& logic = f.Play(WithProp());
    PlayFixture::Pick("prop")->type = game::GameSettings::ItemType::passive;
    return logic;
}
} // namespace

// The target a goes from active to latent on hide and to passive on show. Show does not restore
// the active type, so a visible object can still refuse to be found.
TEST_F(PlayFixture, HideThenShowLeavesAnItemPassiveUntilActivated) {
    Rules(OnTap("prop", R"(<action type="hide" actor="a" duration="0"/>)") +
          OnTap("b", R"(<action type="show" actor="a" duration="0"/>)"));
    auto& logic = PlayWithProp(*this);
    Pick("prop")->Pick();
    h.Step(3);
    EXPECT_EQ(Pick("a")->type, game::GameSettings::ItemType::latent);
    // Hiding closes both ways in for a tap: the image stops catching rays and the button is
    // disabled.
    EXPECT_FALSE(Item("a")->GetComponent<engine::Image>()->raycastTarget);
    EXPECT_FALSE(Item("a")->GetComponent<engine::Button>()->enabled());
    // Calls the pick directly, past the disabled button, so the refusal has to come from the
    // item's own state.
    Pick("a")->Pick();
    EXPECT_FALSE(Pick("a")->isPick) << "a hidden item is not found";
    Pick("b")->Pick();
    h.Step(3);
    EXPECT_EQ(Pick("a")->type, game::GameSettings::ItemType::passive);
    EXPECT_TRUE(Item("a")->GetComponent<engine::Button>()->enabled());
    Pick("a")->Pick();
    EXPECT_FALSE(Pick("a")->isPick) << "shown again, but not findable";
    // Starts at 2 and only b is found, so 1 is left; neither tap on a may change it.
    EXPECT_EQ(logic.selectedItemsCount, 1);
}

TEST_F(PlayFixture, ActivateAndDeactivatePutItemsIntoPlayAndTakeThemOut) {
    Rules(OnTap("prop", R"(<action type="activate" actor="c"/><action type="deactivate" actor="b"/>)"));
    auto& logic = PlayWithProp(*this);
    // Gives c a known passive type before the rule runs, so the active type seen later can come
    // only from the activate action.
    Pick("c")->type = game::GameSettings::ItemType::passive;
    // The word b must be on the panel beforehand, or its absence after the rule would prove
    // nothing.
    ASSERT_NE(logic.Panel()->GetElementWithName("b", false), nullptr);
    Pick("prop")->Pick();
    h.Step(3);
    EXPECT_EQ(Pick("c")->type, game::GameSettings::ItemType::active);
    EXPECT_NE(logic.Panel()->GetElementWithName("c", false), nullptr);
    EXPECT_EQ(logic.Panel()->GetElementWithName("b", false), nullptr);
    EXPECT_EQ(Chosen(logic), (std::vector<std::string>{"a", "c"}));
    // Here 2 + 1 for c gives 3, while the chosen list holds two names. The count and the size of
    // that list are therefore separate values and cannot stand in for each other.
    EXPECT_EQ(logic.selectedItemsCount, 3)
        << "activate adds one; deactivating an active item leaves the count";
    EXPECT_TRUE(h.log().Contains("KIVO GameLogicFind : AddItem c"));
}

TEST_F(PlayFixture, HintsAndTheSceneTimerComeFromRules) {
    // One tap runs both actions of the rule: the hint text is taken from the actor attribute, and
    // the timer action sets pauseScoreTimer.
    Rules(OnTap("prop",
                R"(<action type="sethint" actor="Look under the table"/><action type="stopscenetimer"/>)") +
          OnTap("c", R"(<action type="clearhint"/>)"));
    auto& logic = PlayWithProp(*this);
    Pick("prop")->Pick();
    h.Step(3);
    auto* message = logic.Panel()->MessageText();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isActiveAndEnabled() || message->gameObject()->activeSelf());
    EXPECT_EQ(message->text, "Look under the table");
    EXPECT_TRUE(logic.pauseScoreTimer);
    // Read after the pause has set in, so the second stepped next must add nothing to it.
    float spent = logic.timeSpend;
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(logic.timeSpend, spent) << "a paused location does not count play time";
}

TEST_F(PlayFixture, CheckCompletedCountsWhatIsLeft) {
    auto& logic = PlayWithProp(*this);
    // The passive prop and the unchosen c are not counted, which leaves a and b.
    EXPECT_EQ(game::RuleSceneProbes::ItemsLeftToFind(), 2);
    Pick("a")->Pick();
    h.Step();
    EXPECT_EQ(game::RuleSceneProbes::ItemsLeftToFind(), 1);
    EXPECT_EQ(logic.selectedItemsCount, 1);
}

} // namespace play_test

namespace play_test {

// The action names no actor, so its target has to come from the tap itself.
TEST_F(PlayFixture, ATapRuleActsOnTheTappedObjectNotTheFirstOfItsName) {
    // Two objects named "a": the rule matches the name, its action works on the one tapped.
    Rules(OnTap("a", R"(<action type="hide" duration="0"/>)"));
    Location loc;
    loc.items = {"a", "a", "b"};
    loc.level = R"(itemScore="100" items_to_find="3")";
    Play(loc);
    const auto& art = Art()->children();
    // Looking up "a" by name cannot tell the twins apart, so they are reached by child index,
    // which relies on the children keeping the order of loc.items.
    ASSERT_EQ(art[0]->name(), "a");
    ASSERT_EQ(art[1]->name(), "a");
    auto* first = art[0]->GetComponent<game::PickItem>();
    auto* second = art[1]->GetComponent<game::PickItem>();
    // The second twin is tapped on purpose: an action that looked up the first object named "a"
    // would hide the wrong one, and a tap on the first twin would not show it.
    second->Pick();
    h.Step(3);
    EXPECT_EQ(second->type, game::GameSettings::ItemType::latent);
    EXPECT_EQ(first->type, game::GameSettings::ItemType::active) << "the other \"a\" is left alone";
}

} // namespace play_test

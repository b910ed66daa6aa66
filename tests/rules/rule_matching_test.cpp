// Whether a rule answers an event: strictly (exact actor, scene and name for rule calls) or
// softly (a rule without an item answers any actor), and only at its route step.
#include "rules/rule.h"
#include "rules/rule_route.h"
#include "rules_fixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

using game::Rule;
using E = game::Rule::EventType;

namespace {

Rule Make(const char* xml) {
    pugi::xml_document doc;
    doc.load_string(xml);
    return Rule(doc.first_child());
}

struct MatchCase {
    const char* rule;
    E event;
    const char* actor;
    const char* scene;
    bool strict;
    bool soft;
};

struct RuleMatching : ::testing::Test {
    rules_test::StandInRoute route;
    testing_support::EngineHarness h; // the route is a service of the run
};

TEST_F(RuleMatching, ActorsScenesAndRuleCalls) {
    const MatchCase cases[] = {
        // A rule for one item answers that item only.
        {R"(<rule event="tapped" item="key"/>)", E::ET_tapped, "key", "Kitchen", true, true},
        {R"(<rule event="tapped" item="key"/>)", E::ET_tapped, "box", "Kitchen", false, false},
        // No item: softly any actor, strictly only an event without an actor.
        {R"(<rule event="tapped"/>)", E::ET_tapped, "box", "Kitchen", false, true},
        {R"(<rule event="tapped"/>)", E::ET_tapped, "", "Kitchen", true, true},
        {R"(<rule event="tapped" item=""/>)", E::ET_tapped, "box", "Kitchen", false, true},
        // Another event never matches.
        {R"(<rule event="tapped" item="key"/>)", E::ET_foundDidOut, "key", "Kitchen", false, false},
        // Scenes: none or empty answers every scene; a named one only itself.
        {R"(<rule event="tapped" scene=""/>)", E::ET_tapped, "", "Attic", true, true},
        {R"(<rule event="tapped" scene="Kitchen"/>)", E::ET_tapped, "", "Kitchen", true, true},
        {R"(<rule event="tapped" scene="Kitchen"/>)", E::ET_tapped, "", "Attic", false, false},
        // Rule calls: strictly by name and scene, whatever the rule's own event.
        {R"(<rule event="tapped" name="open_box" scene="Kitchen"/>)", E::ET_callRule, "open_box", "Kitchen",
         true, false},
        {R"(<rule event="tapped" name="open_box"/>)", E::ET_callRule, "open_box", "Kitchen", false, false},
        {R"(<rule event="tapped" name="open_box" scene="Kitchen"/>)", E::ET_callRule, "other", "Kitchen",
         false, false},
        // A callRule rule without item and scene softly answers every call.
        {R"(<rule event="callRule"/>)", E::ET_callRule, "anything", "Kitchen", false, true},
        {R"(<rule event="callRule" item="x"/>)", E::ET_callRule, "anything", "Kitchen", false, false},
        // none is never raised, so a misspelt event never answers.
        {R"(<rule event="Tapped"/>)", E::ET_tapped, "", "Kitchen", false, false},
    };
    for (const auto& c : cases) {
        Rule r = Make(c.rule);
        EXPECT_EQ(r.CheckStrictEvent(c.event, c.actor, c.scene), c.strict)
            << c.rule << " strict, actor " << c.actor << " in " << c.scene;
        EXPECT_EQ(r.CheckSoftEvent(c.event, c.actor, c.scene), c.soft)
            << c.rule << " soft, actor " << c.actor << " in " << c.scene;
    }
}

TEST_F(RuleMatching, ARouteStepRuleAnswersOnlyAtItsStep) {
    Rule routed = Make(R"(<rule event="tapped" item="key" routeStep="s2"/>)");
    Rule callable = Make(R"(<rule event="tapped" name="n" scene="Kitchen" routeStep="s2"/>)");
    Rule free = Make(R"(<rule event="tapped" item="key" routeStep=""/>)");
    for (const char* step : {"s1", "", "s2"}) {
        std::string s = step;
        route.step = s;
        route.onRoute = true;
        engine::ProvideService<game::RouteService>(&route);
        bool at = s == "s2";
        EXPECT_EQ(routed.CheckStrictEvent(E::ET_tapped, "key", "Kitchen"), at) << step;
        EXPECT_EQ(routed.CheckSoftEvent(E::ET_tapped, "key", "Kitchen"), at) << step;
        EXPECT_EQ(callable.CheckStrictEvent(E::ET_callRule, "n", "Kitchen"), at) << step;
        EXPECT_TRUE(free.CheckStrictEvent(E::ET_tapped, "key", "Kitchen")) << step;
    }
}

} // namespace

// Rules for a route step, with the application object's own route: they answer in the step's
// location only, and before every rule without a step.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "rules_fixture.h"

using E = game::Rule::EventType;

namespace {

struct RuleRouteTest : rules_test::RulesFixture {
    RuleRouteTest() {
        h.WriteContent("Scenes/PreMenu.xml",
                       R"(<scene name="PreMenu"><object name="App"><AppController/></object>
            </scene>)");
        h.WriteContent("Resources/Images/Map/route.xml", R"(<route>
            <routePoint step="s1" location="Kitchen"/><routePoint step="s2" location="Attic"/></route>)");
        GlobalRules(R"(
            <rule event="tapped"><action type="setflag" actor="free"/></rule>
            <rule event="tapped" routeStep="s1"><action type="setflag" actor="step1"/></rule>
            <rule event="tapped" routeStep="s2"><action type="setflag" actor="step2"/></rule>)");
    }
    void Tap() {
        Manager().RiseEvent(E::ET_tapped, engine::SceneManager::Get().GetActiveScene(), "cup");
        h.Step();
    }
};

TEST_F(RuleRouteTest, StepRulesAnswerInTheStepsLocationOnly) {
    ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
    ASSERT_NE(game::AppController::Instance.Get(), nullptr);
    // Set after the pre-menu has loaded, because the application object turns information lines
    // off and the Routing lines would be missing.
    game::Debuger::EnableLog() = true;
    Load("Kitchen");
    EXPECT_EQ(game::AppController::Instance->CurrentStep(), "s1");
    Tap();
    EXPECT_TRUE(Flag("step1"));
    EXPECT_FALSE(Flag("free"));
    EXPECT_TRUE(h.log().Contains("Routing: on route, step= s1"));

    Load("Attic"); // not the location of step s1
    Tap();
    EXPECT_TRUE(Flag("free"));
    // step1 was set in the Kitchen, so this also needs the Attic's dispatcher to start without
    // that flag.
    EXPECT_FALSE(Flag("step1"));
    EXPECT_FALSE(Flag("step2")) << "a rule for a later step waits for it";
    EXPECT_TRUE(h.log().Contains("Routing: out of route"));
}

} // namespace

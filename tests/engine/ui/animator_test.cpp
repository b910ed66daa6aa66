// The animator plays states described in XML; the particle emitter simulates on its own.
#include "engine/graphics/animator.h"

#include "engine/core/content_errors.h"
#include "engine/graphics/animator_description.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/particle_emitter.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// "idle" is relative, so its keys are offsets from where the object stood, while the keys of "Pop"
// are absolute values. The trigger has a name different from its state, so the test goes through
// the lookup from one to the other.
const char* kDescription = R"(<animator default="idle">
  <state name="idle" loop="true" relative="true">
    <key time="0" position="0 0"/>
    <key time="1" position="0 10"/>
  </state>
  <state name="Pop" next="idle">
    <key time="0" scale="1 1" alpha="1"/>
    <key time="0.5" scale="2 2" alpha="0"/>
  </state>
  <trigger name="closePanel" state="Pop"/>
</animator>)";

struct AnimatorTest : ui_test::UiTest {};

TEST_F(AnimatorTest, TriggersPlayStatesInterpolateAndFinishIntoTheNext) {
    h.WriteContent("Resources/Anim/panel.xml", kDescription);
    Load(R"(<scene name="Main">
      <object name="Panel"><RectTransform anchoredPosition="5 5"/><CanvasGroup/><Animator controller="Anim/panel"/></object>
    </scene>)");
    auto* anim = Obj("Panel")->GetComponent<Animator>();
    auto* rt = Rt("Panel");
    EXPECT_EQ(anim->currentState(), "idle");
    // Half of the one-second move from 0 to 10 is an offset of 5, added to the starting y of 5.
    h.StepSeconds(0.5);
    EXPECT_NEAR(rt->anchoredPosition.y, 10, 0.2f) << "half way up from where it started";
    std::vector<std::string> finished;
    // Added before the trigger so that the end of "Pop" is heard.
    anim->onFinished.AddListener([&](const std::string& s) { finished.push_back(s); });
    anim->SetTrigger("closePanel");
    EXPECT_EQ(anim->currentState(), "Pop");
    // Halfway through the 0.5 seconds of "Pop": scale 1 + (2 - 1) x 0.5 = 1.5, and alpha 1 - 0.5 =
    // 0.5.
    h.StepSeconds(0.25);
    EXPECT_NEAR(rt->localScale.x, 1.5f, 0.05f);
    EXPECT_NEAR(Obj("Panel")->GetComponent<CanvasGroup>()->alpha, 0.5f, 0.05f);
    // 0.25 + 0.3 = 0.55 seconds, just past the end of "Pop", which finishes once and hands over to
    // its next state.
    h.StepSeconds(0.3);
    EXPECT_EQ(finished, (std::vector<std::string>{"Pop"}));
    EXPECT_EQ(anim->currentState(), "idle");
    // "idle" has no scale keys, so the last scale of "Pop" stays.
    EXPECT_FLOAT_EQ(rt->localScale.x, 2);
}

TEST_F(AnimatorTest, UnknownTriggerWarnsAndBadKeysNameTheirLine) {
    h.WriteContent("Resources/Anim/bad.xml",
                   "<animator>\n<state name=\"a\">\n<key time=\"soon\"/>\n</state>\n</animator>");
    h.WriteBuildList({"Main"});
    h.WriteContent(
        "Scenes/Main.xml",
        R"(<scene name="Main"><object name="P"><Animator controller="Anim/bad"/></object></scene>)");
    // A bad key in a description is a reported problem, not a reason for the scene to fail to
    // load.
    ASSERT_TRUE(h.LoadScene("Main"));
    EXPECT_NE(h.Problems().find("Anim/bad:3"), std::string::npos) << h.Problems();
    Obj("P")->GetComponent<Animator>()->SetTrigger("nope");
    EXPECT_NE(h.Problems().find("no state or trigger \"nope\""), std::string::npos) << h.Problems();
}

TEST_F(AnimatorTest, DescriptionErrorsNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<animator>\n<state name=\"a\" next=\"b\">\n<key time=\"0\"/>\n</state>\n</animator>",
         "ANIMATOR: Anim/bad:2: the next state \"b\" is not described"},
        {"<animator>\n<state name=\"a\" loop=\"sometimes\"/>\n</animator>",
         "ANIMATOR: Anim/bad:2: \"loop\" should be true or false"},
        {"<animator>\n<state name=\"a\">\n<key time=\"0\">\n</state>\n</animator>",
         "ANIMATOR: In: Anim/bad error: Start-end tags mismatch (Anim/bad:4)"},
        {"<animator>\n<state name=\"a\">\n<key time=\"nan\"/>\n</state>\n</animator>",
         "ANIMATOR: Anim/bad:3: \"time\" should be a number"},
        {"<animator>\n<state name=\"a\"/>\n<trigger name=\"t\" state=\"z\"/>\n</animator>",
         "ANIMATOR: Anim/bad:3: a trigger needs a name and the name of a state above"},
        {"<animator default=\"z\">\n<state name=\"a\"/>\n</animator>",
         "ANIMATOR: Anim/bad:1: the default state \"z\" is not described"},
    };
    for (auto [text, line] : cases) {
        SCOPED_TRACE(text);
        // The log is emptied for each case so that the count of one below covers this description
        // alone.
        h.log().Clear();
        auto d = AnimatorDescription::Parse(text, "Anim/bad");
        EXPECT_TRUE(h.log().Contains(LogLevel::Error, line)) << h.Problems();
        EXPECT_EQ(h.log().Count(LogLevel::Error), 1) << h.Problems();
    }
    // Clearing the log does not reset this total, so the six cases add up.
    EXPECT_EQ(ContentErrors::Total(), 6) << "each counts as a content error of the run";
}

TEST_F(AnimatorTest, ParticlesAreBornMoveAndDieOnTime) {
    Load(R"(<scene name="Main">
      <object name="Fx"><ParticleEmitter rate="10" lifetime="1" speed="100" direction="0" spread="0"
          startColor="1 1 1 1" endColor="1 0 0 0" startSize="10" endSize="20"/></object>
    </scene>)");
    auto* fx = Obj("Fx")->GetComponent<ParticleEmitter>();
    // 10 a second for 0.5 seconds makes 5 particles.
    fx->Simulate(0.5f);
    ASSERT_EQ(fx->particles().size(), 5u);
    // Stops new births, so the steps below only age the particles already there.
    fx->emitting = false;
    // The first particle is now 0.25 seconds into its one-second life: x is 100 x 0.25 = 25, size
    // 10 + (20 - 10) x 0.25 = 12.5, and alpha 1 - 0.25 = 0.75.
    fx->Simulate(0.25f);
    const Particle& first = fx->particles().front();
    EXPECT_NEAR(first.position.x, 25, 1e-3f);
    EXPECT_NEAR(first.position.y, 0, 1e-3f);
    EXPECT_NEAR(fx->ParticleSize(first), 12.5f, 1e-3f);
    EXPECT_NEAR(fx->ParticleColor(first).a, 0.75f, 1e-3f);
    // Takes the first particle to an age of 1.25, past its lifetime of 1, and the others with it.
    fx->Simulate(1);
    EXPECT_TRUE(fx->particles().empty());
}

} // namespace

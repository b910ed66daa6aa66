// The panels the stand opens and closes with their panel animation: the stand panel itself
// and the notice of the stars still missing.
#include "progress/get_more_stars_panel.h"
#include "progress/stand_panel_manager.h"

#include "app/panel_fade_switches.h"
#include "harness/engine_harness.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/events/input_state.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"

#include <gtest/gtest.h>

namespace progress_test {

// The panel animation as the panels see it: the switches, kept set for the test to read.
class FadeSwitches : public engine::Behaviour, public game::PanelFadeSwitches {
public:
    // Empty, so a scene cannot preset the switches through attributes.
    static void Describe(engine::Fields<FadeSwitches>&) {}
};

// Outside the unnamed namespace because linked_types.cpp declares and calls it. The name given
// here is the element used in the scene below.
void RegisterNoticeTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<FadeSwitches>(registry, "FadeSwitches");
}

} // namespace progress_test

namespace {

class NoticePanelsTest : public ::testing::Test {
public:
    testing_support::EngineHarness h;

    // Drops a press that a failed test left in the shared input state, so the next test starts
    // without it.
    ~NoticePanelsTest() override { engine::InputState::Current().BeginFrame(); }

    void Load() {
        h.WriteBuildList({"Notice"});
        // The notice and its two texts start inactive, so the test can see that opening the notice
        // is what shows them. The stand panel starts active and opens with the scene.
        h.WriteContent("Scenes/Notice.xml", R"(<scene name="Notice">
  <object name="Notice" active="false">
    <GetMoreStarsPanel starsCountInfoText="@Notice/Count" firstAchieveInfoText="@Notice/First" requiredStars="12"/>
    <object name="Count" active="false"><FadeSwitches/><object name="Label"><Text/></object></object>
    <object name="First" active="false"><FadeSwitches/></object>
  </object>
  <object name="MainStandPanel"><FadeSwitches/><StandPanelManager/></object>
</scene>)");
        h.WriteContent("Resources/Localization/en.xml", R"(<language code="en" name="English">
  <text key="You need %d more stars to open the next level">%d more \u2605 open the next room</text>
</language>)");
        ASSERT_TRUE(h.LoadScene("Notice")) << h.Problems();
        h.Step();
    }
    engine::GameObject* Object(const std::string& path) const {
        // Splits at the first slash: "Notice/Count/Label" looks up the root "Notice" and then
        // "Count/Label" below it. A path without a slash is the root itself.
        const auto slash = path.find('/');
        auto* root = engine::SceneManager::Get().GetActiveScene().FindRoot(path.substr(0, slash));
        return slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
    }
    progress_test::FadeSwitches& Fade(const std::string& path) const {
        return *Object(path)->GetComponent<progress_test::FadeSwitches>();
    }
    game::GetMoreStarsPanel& Notice() const {
        return *Object("Notice")->GetComponent<game::GetMoreStarsPanel>();
    }
    void PressFire1() {
        // Down for a single step; without BeginFrame the same press could still be there in the
        // steps that follow.
        engine::InputState::Current().buttonsDown.insert("Fire1");
        h.Step();
        engine::InputState::Current().BeginFrame();
    }
};

TEST(NoticeText, PutsInTheCountAndTheStarCharacter) {
    struct Case {
        const char* localised;
        int missing;
        const char* shown;
    } cases[] = {
        {"You need %d more stars to open the next level", 5, "You need 5 more stars to open the next level"},
        {"%d more \\u2605 open the next room", 12, "12 more \u2605 open the next room"},
        {"\\u2605\\u2605 %d", 0, "\u2605\u2605 0"},
        {"no count", 3, "no count"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::GetMoreStarsPanel::NoticeText(c.localised, c.missing), c.shown) << c.localised;
}

TEST_F(NoticePanelsTest, TheNoticeOpensItsTextsAndASecondLaterFire1ClosesIt) {
    // The notice requires 12 stars, so with 7 in store the text has to ask for 5 more.
    engine::PlayerPrefs::SetInt("starsCount", 7);
    Load();
    Notice().StartGetMoreStarsPanel();
    EXPECT_TRUE(Object("Notice")->activeSelf());
    EXPECT_EQ(Object("Notice/Count/Label")->GetComponent<engine::Text>()->text,
              "5 more \u2605 open the next room");
    for (const char* text : {"Notice/Count", "Notice/First"}) {
        EXPECT_TRUE(Object(text)->activeSelf()) << text;
        EXPECT_TRUE(Fade(text).openPanel) << text;
    }

    // Pressed right after opening, when the notice must not react yet. The same press a second
    // later closes it, so the waiting time is what makes the difference.
    PressFire1();
    EXPECT_FALSE(Fade("Notice/Count").hidePanel) << "the first second is not skipped";
    h.StepSeconds(1);
    EXPECT_TRUE(Notice().readyToSkip);
    PressFire1();
    EXPECT_TRUE(Fade("Notice/Count").hidePanel);
    EXPECT_TRUE(Fade("Notice/First").hidePanel);
    EXPECT_FALSE(Notice().readyToSkip);
    // The two waits bracket the fade: the notice is still active 0.4 s after the press and gone
    // after 0.6 s.
    h.StepSeconds(0.4);
    EXPECT_TRUE(Object("Notice")->activeSelf()) << "the texts fade first";
    h.StepSeconds(0.2);
    EXPECT_FALSE(Object("Notice")->activeSelf());
}

TEST_F(NoticePanelsTest, TheStandPanelGrowsWheneverItShowsAndFadesOutBeforeItHides) {
    Load();
    auto& fade = Fade("MainStandPanel");
    EXPECT_TRUE(fade.openPanel) << "shown with the scene";
    auto& panel = *Object("MainStandPanel")->GetComponent<game::StandPanelManager>();
    panel.Close();
    EXPECT_TRUE(fade.hidePanel);
    // Close raises the switch at once but keeps the panel active for the fade, which ends between
    // 0.4 and 0.6 s.
    h.StepSeconds(0.4);
    EXPECT_TRUE(Object("MainStandPanel")->activeSelf());
    h.StepSeconds(0.2);
    EXPECT_FALSE(Object("MainStandPanel")->activeSelf());

    // Both ways of showing the panel must give the same result, so the opening has to hang on the
    // panel becoming active and not on Open alone.
    struct Case {
        const char* what;
        void (*show)(engine::GameObject*, game::StandPanelManager&);
    } cases[] = {
        {"its own Open", [](engine::GameObject*, game::StandPanelManager& p) { p.Open(); }},
        {"another part setting it active",
         [](engine::GameObject* o, game::StandPanelManager&) { o->SetActive(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Hidden first, so that each case really turns the panel from inactive to active.
        Object("MainStandPanel")->SetActive(false);
        // FadeSwitches has no code that clears a switch, so they are lowered by hand; otherwise
        // the second case would pass on what the first one left.
        fade.openPanel = fade.resetPanel = fade.hidePanel = false;
        c.show(Object("MainStandPanel"), panel);
        EXPECT_TRUE(Object("MainStandPanel")->activeSelf());
        EXPECT_TRUE(fade.openPanel);
        EXPECT_TRUE(fade.resetPanel) << "a panel faded out gets its opacities back";
    }
}

} // namespace

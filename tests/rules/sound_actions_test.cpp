// The rules' sounds, on the silent device: playsoundfile plays a file once on the first
// numbered channel; playbacksound changes the music (stored for the next start) or plays the
// music already chosen, except in the pre-menu.
#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "engine/io/player_prefs.h"
#include "harness/sounds.h"
#include "rules_fixture.h"

using E = game::Rule::EventType;

namespace {

// The pre-menu with the application object, its music source and four channels, and a rule
// dispatcher for the global rules.
const char* const kPreMenu = R"(<scene name="PreMenu">
  <object name="AppController">
    <AppController/><KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/><ADsManager/>
    <AudioManager BackgroundSource="@AppController/BackgroundSource" SpecificSource="none none none none"/>
    <object name="BackgroundSource"><AudioSource loop="true" playOnAwake="false"/></object>
  </object>
  <object name="GameController"><GamePlayManager/></object>
  <object name="box"/>
</scene>)";

struct SoundActionsTest : rules_test::RulesFixture {
    SoundActionsTest() {
        h.WriteContent("Scenes/PreMenu.xml", kPreMenu);
        for (const char* sound : {"door", "house_loop", "town_loop"})
            h.WriteContent(std::string("Resources/Sounds/") + sound + ".wav", testing_support::SineWav(0.5f));
    }
    // The rule's actions run on a tap of "box" in `scene` (the pre-menu or the Kitchen).
    game::GamePlayManager& Tapped(const std::string& scene, const std::string& actions) {
        GlobalRules("<rule event=\"tapped\" item=\"box\">" + actions + "</rule>");
        EXPECT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
        game::Debuger::EnableLog() = true; // the application object turns information lines off
        if (scene == "PreMenu") return Manager();
        return Load(scene);
    }
    static game::AudioManager& Audio() { return *game::AppController::Instance->GetAudioManager(); }
    static engine::AudioSource& Music() { return *Audio().BackgroundSource; }
};

TEST_F(SoundActionsTest, PlaySoundFilePlaysTheFileOnceOnTheFirstChannel) {
    auto& m = Tapped("Kitchen", R"(<action type="playsoundfile" file="sfx/door.wav"/>)");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step();
    EXPECT_TRUE(h.log().Contains("GamePlay sound file: sfx/door.wav"));
    engine::AudioSource* channel = Audio().SpecificChannel(0);
    ASSERT_NE(channel, nullptr);
    ASSERT_TRUE(channel->clip());
    EXPECT_EQ(channel->clip()->name(), "door");
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_FALSE(channel->loop);
}

TEST_F(SoundActionsTest, PlayBackSoundChangesTheMusicOrPlaysTheOneChosen) {
    struct Case {
        const char* name;
        const char* scene;
        const char* before; // the music source's clip before the rule ("" for none)
        const char* file;
        bool loads;        // a new clip, faded in and stored
        const char* after; // the clip afterwards ("" for none)
        bool playing;
    };
    const Case cases[] = {
        {"no music yet", "Kitchen", "", "music/house_loop.ogg", true, "house_loop", true},
        {"another music", "Kitchen", "town_loop", "house_loop.ogg", true, "house_loop", true},
        {"the same music is played", "Kitchen", "house_loop", "house_loop", false, "house_loop", true},
        {"but not in the pre-menu", "PreMenu", "house_loop", "house_loop", false, "house_loop", false},
        {"a missing sound changes nothing", "Kitchen", "town_loop", "creak.ogg", false, "town_loop", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        auto& m = Tapped(c.scene, std::string("<action type=\"playbacksound\" file=\"") + c.file + "\"/>");
        Music().Stop();
        Music().SetClip(*c.before ? engine::AudioClip::Load(std::string("Sounds/") + c.before) : nullptr);
        const size_t lines = h.log().Lines().size();
        m.RiseEvent(E::ET_tapped, c.scene, "box");
        h.Step(3);
        EXPECT_TRUE(h.log().Contains(std::string("GamePlay back sound: ") + c.file));
        bool loadLine = false;
        for (size_t i = lines; i < h.log().Lines().size(); ++i)
            loadLine |=
                h.log().Lines()[i].text.find("load music form Sounds/house_loop") != std::string::npos;
        EXPECT_EQ(loadLine, c.loads);
        EXPECT_EQ(engine::PlayerPrefs::GetString("BackgroundSourceClip"), c.loads ? "Sounds/house_loop" : "");
        EXPECT_EQ(Music().clip() ? Music().clip()->name() : "", c.after);
        EXPECT_EQ(Music().isPlaying(), c.playing);
        if (c.loads) {
            EXPECT_GT(Music().volume, 0) << "the new music fades in";
        }
    }
}

} // namespace

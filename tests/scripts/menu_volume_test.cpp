// The sound and music switches: full volume goes silent, silence goes to full, a volume set
// in between on the options panel stays; the volumes reach the audio and the switches' look.
#include "menus_fixture.h"

#include "app/audio_manager.h"
#include "scripts/volume_setter.h"

#include "engine/graphics/image.h"
#include "engine/io/player_prefs.h"

using menus_test::MenusFixture;

namespace {

using Operation = void (game::MenuButtons::*)();

// A row sets both volumes before the press and states both after it, so the one menu opened for
// the test can serve the rows in any order.
struct VolumeCase {
    const char* what;
    Operation press;
    float sound, music;           // before
    float soundAfter, musicAfter; // after
};

struct MenuVolumeTest : MenusFixture {
    // Reads the child that the scene hands to the button's VolumeSetter as OffGO. The button has
    // to exist in the open main menu, because the result is dereferenced at once.
    static bool Off(const char* button) {
        return Object(std::string("MenuCanvas/") + button + "/Off")->activeSelf();
    }
    static float Alpha(const char* button) {
        return Object(std::string("MenuCanvas/") + button)->GetComponent<engine::Image>()->color.a;
    }
};

TEST_F(MenuVolumeTest, EachSwitchTurnsFullToSilentAndSilentToFullAndLeavesOtherVolumes) {
    using M = game::MenuButtons;
    // Near the ends a volume counts as the end itself: sound at 0.995 goes to 0, and 0.005 goes to
    // 1. On the combined switch the sound decides for both: sound 1 with music 0.3 gives 0 and 0,
    // while sound 0.5 leaves even a silent music at 0, which the music switch alone would turn to
    // 1.
    const VolumeCase cases[] = {
        {"sound at 0.5", &M::SoundButton, 0.5f, 1, 0.5f, 1},
        {"sound 1 to 0", &M::SoundButton, 1, 1, 0, 1},
        {"sound 0 to 1", &M::SoundButton, 0, 0.3f, 1, 0.3f},
        {"sound at 0.995 counts as full", &M::SoundButton, 0.995f, 1, 0, 1},
        {"music 1 to 0", &M::MusicButton, 1, 1, 1, 0},
        {"music 0 to 1", &M::MusicButton, 0.7f, 0, 0.7f, 1},
        {"music at 0.5", &M::MusicButton, 1, 0.5f, 1, 0.5f},
        {"both, led by full sound", &M::MusicAndSoundButton, 1, 0.3f, 0, 0},
        {"both, led by silent sound", &M::MusicAndSoundButton, 0.005f, 0.8f, 1, 1},
        {"both, sound in between", &M::MusicAndSoundButton, 0.5f, 0, 0.5f, 0},
    };
    EnterMenu();
    auto& app = App();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.SetSoundVolume(c.sound);
        app.SetMusicVolume(c.music);
        (Buttons().*c.press)();
        EXPECT_FLOAT_EQ(app.SoundVolume(), c.soundAfter);
        EXPECT_FLOAT_EQ(app.MusicVolume(), c.musicAfter);
        // Read straight from the preferences, so a value held by the application object alone
        // would not pass.
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SoundVolume"), c.soundAfter) << "not stored";
        auto* audio = app.GetAudioManager();
        EXPECT_FLOAT_EQ(audio->soundVolume, c.soundAfter) << "the audio was not told";
        EXPECT_FLOAT_EQ(audio->musicVolume, c.musicAfter) << "the audio was not told";
    }
}

TEST_F(MenuVolumeTest, TheSwitchesShowWhetherTheirVolumeIsOff) {
    EnterMenu();
    auto& app = App();
    app.SetSoundVolume(1);
    app.SetMusicVolume(0.5f);
    Buttons().SoundButton();
    EXPECT_TRUE(Off("SoundButton"));
    EXPECT_FLOAT_EQ(Alpha("SoundButton"), 0);
    EXPECT_FALSE(Off("MusicButton")) << "a music volume of 0.5 keeps the switch as it was made";
    EXPECT_FLOAT_EQ(Alpha("MusicButton"), 1);
    Buttons().SoundButton();
    EXPECT_FALSE(Off("SoundButton"));
    EXPECT_FLOAT_EQ(Alpha("SoundButton"), 1);
    // The sound is back at 1 after the second press, so the combined switch takes both volumes to
    // 0.
    app.SetMusicVolume(1);
    Buttons().MusicAndSoundButton();
    EXPECT_TRUE(Off("SoundButton"));
    EXPECT_TRUE(Off("MusicButton"));
}

TEST_F(MenuVolumeTest, ASwitchShowsTheStoredVolumeWhenTheMenuOpens) {
    // EnterMenu would open the menu too early here: the volumes must be set after the boot, which
    // provides the application object, and before the menu loads, so that no press or later change
    // can account for the switches' look.
    WritePreMenu(nullptr);
    auto& app = Boot();
    app.SetSoundVolume(0);
    app.SetMusicVolume(1);
    Enter("MainMenu");
    EXPECT_TRUE(Off("SoundButton"));
    EXPECT_FALSE(Off("MusicButton"));
}

} // namespace

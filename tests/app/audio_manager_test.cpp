// The sound of the application object on the silent device: fades that close in on their
// target, effect sources and numbered channels at the stored effects volume, the first music
// of a run and the music of each scene a request goes to.
#include "app_fixture.h"

#include "app/audio_manager.h"
#include "harness/sounds.h"

#include "engine/base/time.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>

using app_test::AppFixture;
using engine::AudioSource;
using engine::PlayerPrefs;
using game::AppController;
using game::AudioManager;
using testing_support::SineWav;

namespace {

// The application object as the demo's template builds it (the music source's volume 1
// shows that the manager silences it), plus a looping tone to fade.
const char* const kPreMenu = R"(<scene name="PreMenu">
  <object name="AppController">
    <AppController/><KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/><ADsManager/>
    <AudioManager BackgroundSource="@AppController/BackgroundSource"
                  MenuButonSource="@AppController/MenuButonSource" HintSource="@AppController/HintSource"
                  PenaltySource="@AppController/PenaltySource" FoundSource="@AppController/FoundSource"
                  ClickSource="@AppController/ClickSource" RotateSource="@AppController/RotateSource"
                  SpecificSource="none none none none"/>
    <object name="BackgroundSource"><AudioSource loop="true" playOnAwake="false" volume="1"/></object>
    <object name="MenuButonSource"><AudioSource clip="Sounds/menubutton" playOnAwake="false"/></object>
    <object name="HintSource"><AudioSource clip="Sounds/hint" playOnAwake="false"/></object>
    <object name="PenaltySource"><AudioSource clip="Sounds/penalty" playOnAwake="false"/></object>
    <object name="FoundSource"><AudioSource clip="Sounds/found" playOnAwake="false"/></object>
    <object name="ClickSource"><AudioSource clip="Sounds/click" playOnAwake="false"/></object>
    <object name="RotateSource"><AudioSource clip="Sounds/rotate" playOnAwake="false"/></object>
  </object>
  <object name="Tone"><AudioSource clip="Sounds/tone" loop="true" playOnAwake="false"/></object>
</scene>)";

// The text %MAP% is a placeholder that Map() fills before the file is written. Workshop and
// Kitchen share one music on purpose, so a move between them can show that it is not restarted,
// while Garden has its own. As level numbers the tests count the map as 1, then Workshop 2,
// Kitchen 3 and Garden 4. The names end in .ogg although the fixture writes .wav files; the clip
// paths the tests expect carry no extension.
const char* const kMap = R"(<gamemap>%MAP%
  <sounds defaultback="map_theme.ogg"/>
  <location name="Workshop" sound="house_loop.ogg"/>
  <location name="Kitchen" sound="house_loop.ogg"/>
  <location name="Garden" sound="town_loop.ogg"/>
</gamemap>)";

struct AudioTest : AppFixture {
    void SetUp() override {
        AppFixture::SetUp();
        // The frame counts in these tests rest on this value: Step(50) is one second, and
        // Step(110) is 2.2 s, just past a two-second fade. Changing it shifts each volume that is
        // checked after a number of frames.
        engine::Time::SetFixedFrameTime(0.02); // 50 frames a second
        Scenes({"Workshop", "Kitchen", "Garden"});
        h.WriteContent("Scenes/PreMenu.xml", kPreMenu);
        for (const char* effect :
             {"menubutton", "hint", "penalty", "found", "click", "rotate", "door", "tone"})
            h.WriteContent(std::string("Resources/Sounds/") + effect + ".wav", SineWav(0.3f));
        for (const char* music : {"map_theme", "house_loop", "town_loop"})
            h.WriteContent(std::string("Resources/Sounds/") + music + ".wav", SineWav(8));
        // The default map has no map element. A test that needs another one calls Map() again, or
        // removes the file, before the application object is made.
        Map("");
        for (const char* location : {"Workshop", "Kitchen", "Garden"})
            SceneLevel(location, R"(game_type="list")");
    }
    // The game map; `mapElement` goes before the sounds ("<map skip_map=\"false\"/>").
    void Map(const std::string& mapElement) {
        std::string xml = kMap;
        // The 5 is the length of %MAP%. The edit is made on a copy of kMap, so Map() can be called
        // repeatedly. If the placeholder were missing, find() would give npos and replace() would
        // throw.
        xml.replace(xml.find("%MAP%"), 5, mapElement);
        GameMap(xml);
    }
    // Boots and answers the application object's manager; its log lines show from now on.
    AudioManager& BootAudio() {
        auto& app = Boot();
        ShowLog();
        auto* audio = app.GetAudioManager();
        // A fatal ASSERT can't be used here, since it needs a function that returns void. The
        // exception fails the test instead, and no reference is made from a null pointer.
        if (!audio) throw std::runtime_error("no AudioManager on the application object");
        return *audio;
    }
    // Each application object turns the log off when it wakes (a run without --verbose).
    void ShowLog() { game::Debuger::EnableLog() = true; }
    // Needs a loaded scene that holds Tone, because neither the object nor its component is
    // checked for null. Tone stands outside the AppController object, so it doesn't share the fate
    // of that object.
    AudioSource& Tone() { return *engine::GameObject::Find("Tone")->GetComponent<AudioSource>(); }
    AudioSource& Music(AudioManager& audio) { return *audio.BackgroundSource; }
    std::string MusicName(AudioManager& audio) {
        // With no current music the answer is "(none)", so a failed comparison prints a readable
        // name instead of following a null clip.
        auto clip = audio.CurrentMusic();
        return clip ? clip->name() : "(none)";
    }
    // Moves to a scene and steps until it has loaded.
    void MoveTo(AppController& app, int levelNum) {
        // The wait is at most 20 frames, or 0.4 s, and ends as soon as the load is done. The
        // ASSERT after it returns only from this helper: the calling test is marked as failed but
        // runs on.
        app.MoveToLevel(levelNum, false, "", true);
        for (int i = 0; i < 20 && app.loadSceneInProgress; ++i)
            h.Step();
        ASSERT_FALSE(app.loadSceneInProgress) << "level " << levelNum << " did not load: " << h.Problems();
    }
};

TEST_F(AudioTest, AFadeRisesQuicklyAtFirstAndClosesInOnItsTarget) {
    auto& audio = BootAudio();
    auto& tone = Tone();
    audio.RunFade(&tone, 0, 0.8f, 2, 0);
    EXPECT_TRUE(tone.isPlaying()) << "the fade starts the source at once";
    // The first entry is taken before any frame has run, so volumes[i] is the volume after i
    // frames, or i * 0.02 s: index 10 is 0.2 s and index 50 is one second.
    std::vector<float> volumes{tone.volume};
    for (int frame = 1; frame <= 110; ++frame) {
        h.Step();
        volumes.push_back(tone.volume);
    }
    for (size_t i = 1; i < volumes.size(); ++i) {
        // Checked frame by frame so that neither a dip nor an overshoot on the way can hide behind
        // a correct final value.
        EXPECT_GE(volumes[i], volumes[i - 1]) << "frame " << i;
        EXPECT_LE(volumes[i], 0.8f) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(volumes[0], 0.0f);
    // A straight ramp would be at 0.08 after 0.2 s and at 0.4 after 1 s.
    EXPECT_GT(volumes[10], 0.3f);
    // Each frame covers elapsed/duration of the way still left, not of the whole way. Over 2 s the
    // fractions are 0.01, 0.02, 0.03 and so on; after 10 frames about 0.57 of the way is left,
    // giving about 0.35, and after 50 frames practically nothing is left.
    EXPECT_GT(volumes[50], 0.79f);
    EXPECT_NEAR(volumes.back(), 0.8f, 1e-3f);
    EXPECT_TRUE(tone.isPlaying());
}

TEST_F(AudioTest, AFadeEndsWhereItsLastFrameLeftTheVolume) {
    auto& audio = BootAudio();
    auto& tone = Tone();
    struct {
        const char* what;
        float from, to, seconds;
        // The bounds allow for the remainder a fade may leave. In the last row the fractions are
        // 0.2, 0.4, 0.6 and 0.8, which take 0.6 to 0.48, 0.288, 0.1152 and 0.023. The upper bound
        // of 0.025 therefore holds whether or not one more frame brings the volume to 0.
        float lowest, highest;
        bool playing;
    } cases[] = {
        // 0, then 0.4 and 0.8 of the way left: 0.32, 0.704; the end is not set onto 0.8.
        {"a fade too short to arrive stays short of its target", 0, 0.8f, 0.05f, 0.7035f, 0.7045f, true},
        {"a long fade arrives all but exactly", 0.2f, 0.6f, 2, 0.599f, 0.6f, true},
        {"a fade to 0 stops the source", 0.6f, 0, 0.1f, 0, 0.025f, false},
    };
    for (auto& c : cases) {
        tone.Stop();
        // No row starts or ends at 0.37, so a volume left over from before the fade would fall
        // outside the bounds. Stopping first makes each row begin from a silent source, whatever
        // the row before it left behind.
        tone.SetVolume(0.37f);
        audio.RunFade(&tone, c.from, c.to, c.seconds, 0);
        // Ten frames more than the fade lasts: 2 s gives 110 frames and 0.1 s gives 15. The extra
        // frames show that the volume and the playing state stay put once the fade is over.
        h.Step(static_cast<int>(std::lround(c.seconds / 0.02f)) + 10);
        EXPECT_GE(tone.volume, c.lowest) << c.what;
        EXPECT_LE(tone.volume, c.highest) << c.what;
        EXPECT_EQ(tone.isPlaying(), c.playing) << c.what;
    }
}

TEST_F(AudioTest, ADelayedFadeLeavesTheSourceAloneUntilItsTime) {
    auto& audio = BootAudio();
    auto& tone = Tone();
    tone.SetVolume(0.37f);
    audio.RunFade(&tone, 0.2f, 0.9f, 0.2f, 0.1f);
    // The delay of 0.1 s is 5 frames, so 3 frames end inside it. The volume must still be 0.37 and
    // not the fade's starting value of 0.2, which shows that the start volume is applied only
    // after the delay.
    h.Step(3);
    EXPECT_FALSE(tone.isPlaying());
    EXPECT_FLOAT_EQ(tone.volume, 0.37f);
    // Now 0.26 s have passed, which is about 0.16 s into the 0.2 s fade. Since most of the way is
    // covered early, the volume is already well above 0.5.
    h.Step(10);
    EXPECT_TRUE(tone.isPlaying());
    EXPECT_GT(tone.volume, 0.5f);
}

TEST_F(AudioTest, FadeOutCancelsEveryFadeAndFadesOnlyAnAudiblePlayingSource) {
    auto& audio = BootAudio();
    auto& tone = Tone();
    auto& music = Music(audio);
    struct {
        const char* what;
        bool playing;
        float volume;
        bool fades;
    } cases[] = {
        {"a stopped source is left as it is", false, 0.7f, false},
        {"a silent playing source is left as it is", true, 0, false},
        {"an audible playing source fades to 0 and stops", true, 0.7f, true},
    };
    for (auto& c : cases) {
        tone.Stop();
        if (c.playing) tone.Play();
        tone.SetVolume(c.volume);
        // A music fade is started afresh in each row because fadeOut cancels it each time. Five
        // frames make the music audible and leave the fade far from its end, so a fade that went
        // on would visibly raise the volume.
        audio.fadeIn(&music, 2, 0);
        h.Step(5);
        const float musicBefore = music.volume;
        ASSERT_GT(musicBefore, 0) << c.what;
        // The handle is empty when there is nothing to fade. The cancelling doesn't depend on
        // that: the rows that leave the tone alone must stop the music's fade as well.
        const auto handle = audio.fadeOut(&tone, 0.5f, 0);
        EXPECT_EQ(static_cast<bool>(handle), c.fades) << c.what;
        // The 40 frames are 0.8 s, enough for the 0.5 s fade to end and for a surviving music fade
        // to move away from musicBefore.
        h.Step(40);
        EXPECT_FLOAT_EQ(music.volume, musicBefore) << c.what << ": the music's fade-in was stopped";
        if (c.fades) {
            EXPECT_FALSE(tone.isPlaying()) << c.what;
            EXPECT_LT(tone.volume, 0.05f) << c.what;
        } else {
            EXPECT_EQ(tone.isPlaying(), c.playing) << c.what;
            EXPECT_FLOAT_EQ(tone.volume, c.volume) << c.what;
        }
    }
}

TEST_F(AudioTest, NamedSoundsPlayOnTheirChannelAtTheEffectsVolume) {
    auto& audio = BootAudio();
    auto& app = *AppController::Instance;
    app.SetSoundVolume(0.6f);
    // SetSoundVolume stores the value, and the manager goes on with its old one until
    // UpdateVolumes is called. Without this line the expected products of 0.6 would be wrong.
    audio.UpdateVolumes(false);
    // Channel sources are added to the application object on demand, so the count before the loop
    // is the base for the check at the end.
    const auto sourcesBefore = app.gameObject()->GetComponents<AudioSource>().size();
    struct {
        const char* what;
        const char* name;
        int index;
        float volume;
        bool loop;
        bool plays;
        float heard;
    } cases[] = {
        {"door.wav on channel 2 at half volume", "door.wav", 2, 0.5f, false, true, 0.3f},
        {"the folder and the extension are dropped", "sfx/door.ogg", 0, 1, true, true, 0.6f},
        {"a sound that does not exist plays nothing", "creak.wav", 1, 1, false, false, 0},
        {"channel 4 is past the last of four", "door.wav", 4, 1, false, false, 0},
        {"there is no channel -1", "door.wav", -1, 1, false, false, 0},
    };
    for (auto& c : cases) {
        // The volume heard is the one asked for times the effects volume: 0.5 * 0.6 = 0.3 for the
        // first row and 1 * 0.6 = 0.6 for the second.
        audio.PlaySpecificSound(c.name, c.index, c.volume, c.loop);
        AudioSource* channel = audio.SpecificChannel(c.index);
        if (!c.plays) {
            // A channel that plays nothing may be null or just silent. The missing sound still
            // gets a source on channel 1, while the indexes 4 and -1 belong to no channel.
            EXPECT_TRUE(!channel || !channel->isPlaying()) << c.what;
            continue;
        }
        ASSERT_NE(channel, nullptr) << c.what;
        EXPECT_EQ(channel->gameObject(), app.gameObject()) << c.what;
        ASSERT_NE(channel->clip(), nullptr) << c.what;
        EXPECT_EQ(channel->clip()->path(), "Sounds/door") << c.what;
        EXPECT_FLOAT_EQ(channel->volume, c.heard) << c.what;
        EXPECT_EQ(channel->loop, c.loop) << c.what;
        EXPECT_TRUE(channel->isPlaying()) << c.what;
    }
    // An index past the end must not grow the list; its size comes from the four "none" entries in
    // the scene.
    EXPECT_EQ(audio.SpecificSource.size(), 4u);
    // Channels 0 and 2 got sources, and channel 1 for the sound that was missing.
    EXPECT_EQ(app.gameObject()->GetComponents<AudioSource>().size(), sourcesBefore + 3);
    EXPECT_EQ(audio.SpecificChannel(3), nullptr);
}

TEST_F(AudioTest, AStoppedChannelKeepsItsSoundAtFullVolumeWithoutLooping) {
    auto& audio = BootAudio();
    // Looping and half volume are chosen because both differ from what stopping leaves behind, so
    // each reset can be seen.
    audio.PlaySpecificSound("door.wav", 2, 0.5f, true);
    audio.StopSpecificSound(2);
    auto* channel = audio.SpecificChannel(2);
    ASSERT_NE(channel, nullptr);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_FALSE(channel->loop);
    EXPECT_FLOAT_EQ(channel->volume, 1);
    // This overload takes only the channel number and plays the clip still on the channel, which
    // is why stopping must not clear it.
    audio.PlaySpecificSound(2);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_EQ(channel->clip()->path(), "Sounds/door");
    // An empty channel and one past the end are nothing to play or stop.
    audio.PlaySpecificSound(3);
    audio.StopSpecificSound(7);
    EXPECT_EQ(audio.SpecificChannel(3), nullptr);
}

TEST_F(AudioTest, EachEffectPlaysItsOwnSourceAndAMissingOneIsSkipped) {
    auto& audio = BootAudio();
    using Play = void (AudioManager::*)();
    // Pointers to members pair each play method with the source it must use, so a method wired to
    // another effect's source fails on its own row.
    struct {
        Play play;
        engine::Ref<AudioSource> AudioManager::*source;
        const char* clip;
    } effects[] = {
        {&AudioManager::PlayMenuButton, &AudioManager::MenuButonSource, "Sounds/menubutton"},
        {&AudioManager::PlayHint, &AudioManager::HintSource, "Sounds/hint"},
        {&AudioManager::PlayPenalty, &AudioManager::PenaltySource, "Sounds/penalty"},
        {&AudioManager::PlayFound, &AudioManager::FoundSource, "Sounds/found"},
        {&AudioManager::PlayClick, &AudioManager::ClickSource, "Sounds/click"},
        {&AudioManager::PlayRotate, &AudioManager::RotateSource, "Sounds/rotate"},
    };
    std::vector<AudioSource*> sources;
    for (auto& e : effects) {
        AudioSource& source = *(audio.*e.source);
        EXPECT_FALSE(source.isPlaying()) << e.clip;
        (audio.*e.play)();
        EXPECT_TRUE(source.isPlaying()) << e.clip;
        EXPECT_EQ(source.clip()->path(), e.clip);
        // Stopped at once so that the next row's check for silence would catch a method that
        // starts more than its own source.
        source.Stop();
        // The plain pointers are kept because the loop below clears the manager's references. The
        // sources themselves stay in the scene and can still be asked whether they play.
        sources.push_back(&source);
    }
    for (auto& e : effects) {
        // With its reference cleared, each play method must return without following null and
        // without falling back on another source.
        audio.*e.source = nullptr;
        (audio.*e.play)();
    }
    for (auto* source : sources)
        EXPECT_FALSE(source->isPlaying()) << source->gameObject()->Path();
}

TEST_F(AudioTest, VolumesAreReadFromTheStoreAndAppliedAgainAfterAChange) {
    // Written before the boot, because the manager takes its volumes from the store when it is
    // made.
    PlayerPrefs::SetFloat("MusicVolume", 0.3f);
    PlayerPrefs::SetFloat("SoundVolume", 0.6f);
    auto& audio = BootAudio();
    auto& app = *AppController::Instance;
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(audio.soundVolume, 0.6f);
    EXPECT_FLOAT_EQ(audio.ClickSource->volume, 0.6f);
    // Lets the two-second opening fade finish, so the music rests at the stored volume and no
    // running fade disturbs the values checked below.
    h.Step(110);
    EXPECT_NEAR(Music(audio).volume, 0.3f, 1e-3f);
    audio.PlaySpecificSound("door.wav", 1, 0.5f, false);

    app.SetMusicVolume(0.9f);
    app.SetSoundVolume(0.2f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.9f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SoundVolume"), 0.2f);
    // Reads only the music volume again. The manager's effects volume stays at 0.6 until
    // UpdateVolumes, and the sources keep what they had.
    audio.LoadMaxVolume();
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.9f);
    EXPECT_NEAR(Music(audio).volume, 0.3f, 1e-3f) << "LoadMaxVolume applies nothing";
    EXPECT_FLOAT_EQ(audio.soundVolume, 0.6f);

    audio.UpdateVolumes(false);
    // No frame passes between the call and this check: the new volume is set directly and not
    // faded in.
    EXPECT_FLOAT_EQ(Music(audio).volume, 0.9f);
    for (auto* effect : {&audio.MenuButonSource, &audio.HintSource, &audio.PenaltySource, &audio.FoundSource,
                         &audio.ClickSource, &audio.RotateSource})
        EXPECT_FLOAT_EQ((*effect)->volume, 0.2f) << (*effect)->gameObject()->name();
    // The channel was started at half volume and stood at 0.6 * 0.5 = 0.3. The update sets it to
    // the plain effects volume, so it is now 0.2 and not 0.1; the share asked for when it was
    // started is lost.
    EXPECT_FLOAT_EQ(audio.SpecificChannel(1)->volume, 0.2f);
    EXPECT_EQ(audio.SpecificChannel(0), nullptr) << "an empty channel stays empty";
}

TEST_F(AudioTest, MusicForALevelWithinTheMapAndTheMenuMusicOutsideIt) {
    auto& audio = BootAudio();
    auto& app = *AppController::Instance;
    ASSERT_NE(app.GetMenuBackgroundMusic(), nullptr);
    EXPECT_EQ(app.GetMenuBackgroundMusic()->path(), "Sounds/map_theme");
    struct {
        int levelNum;
        const char* music;
    } cases[] = {
        {-3, "Sounds/map_theme"}, {0, "Sounds/map_theme"}, {1, "Sounds/map_theme"}, {2, "Sounds/house_loop"},
        {3, "Sounds/house_loop"}, {4, "Sounds/town_loop"}, {5, "Sounds/map_theme"}, {40, "Sounds/map_theme"},
    };
    // Level 1 is the map and 2 to 4 are the locations. Numbers on either side, from -3 to 40, must
    // give the menu music and never index past the list of locations.
    for (auto& c : cases) {
        auto clip = app.GetMusicForLevel(c.levelNum);
        ASSERT_NE(clip, nullptr) << c.levelNum;
        EXPECT_EQ(clip->path(), c.music) << c.levelNum;
    }
    EXPECT_EQ(MusicName(audio), "house_loop") << "asking changes no music";
}

TEST_F(AudioTest, OnlyALocationMusicOtherThanThePlayingOneIsStored) {
    auto& audio = BootAudio();
    auto& app = *AppController::Instance;
    ASSERT_EQ(MusicName(audio), "house_loop");
    // Cleared so that a key found later can only come from the calls below. The log is cleared for
    // the same reason.
    PlayerPrefs::DeleteKey("BackgroundSourceClip");
    h.log().Clear();
    // Level 3 is the Kitchen, whose music is the one playing, and level 1 is the map, which is no
    // location. Neither may write the key.
    app.GetMusicForLevel(3);
    app.GetMusicForLevel(1);
    EXPECT_FALSE(PlayerPrefs::HasKey("BackgroundSourceClip"));
    EXPECT_FALSE(Logged("load music from"));
    // Asking is enough to store the path: the key and the log line appear although no scene is
    // entered and the music hasn't changed.
    app.GetMusicForLevel(4);
    EXPECT_EQ(PlayerPrefs::GetString("BackgroundSourceClip"), "Sounds/town_loop");
    EXPECT_TRUE(Logged("load music from Sounds/town_loop"));
}

TEST_F(AudioTest, WithoutAGameMapThereIsNoMusic) {
    // SetUp has already written the map, so it is removed here, before the boot reads it.
    std::filesystem::remove(h.contentDir() / "Resources/Images/Map/gamemap.xml");
    auto& audio = BootAudio();
    auto& app = *AppController::Instance;
    EXPECT_EQ(app.GetMenuBackgroundMusic(), nullptr);
    for (int levelNum : {1, 2, 3})
        EXPECT_EQ(app.GetMusicForLevel(levelNum), nullptr) << levelNum;
    EXPECT_EQ(audio.CurrentMusic(), nullptr);
    EXPECT_FALSE(Music(audio).isPlaying());
}

TEST_F(AudioTest, EnteringALocationWhoseMusicIsPlayingKeepsItRunning) {
    auto& audio = BootAudio();
    auto& app = *AppController::Instance;
    auto& music = Music(audio);
    // The opening fade must be over first; otherwise the volume would rise during the move and the
    // equality below would fail for a reason unrelated to the move.
    h.Step(110);
    const auto playing = audio.CurrentMusic();
    ASSERT_EQ(MusicName(audio), "house_loop");
    const float volume = music.volume, time = music.time();

    MoveTo(app, 3); // the Kitchen has the Workshop's music
    EXPECT_EQ(audio.CurrentMusic(), playing);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume, volume) << "a new fade would have begun at 0";
    EXPECT_GT(music.time(), time) << "the music went on, it did not start again";

    // Called directly instead of through MoveTo, because the checks that follow need the state
    // before any frame has run: the clip is swapped and its volume set to 0 as soon as the move is
    // requested.
    app.MoveToLevel(4, false, "", true); // the Garden has music of its own
    EXPECT_EQ(MusicName(audio), "town_loop");
    EXPECT_FLOAT_EQ(music.volume, 0) << "the new music fades in from silence";
    EXPECT_EQ(PlayerPrefs::GetString("BackgroundSourceClip"), "Sounds/town_loop");
    h.Step(110);
    EXPECT_NEAR(music.volume, audio.musicVolume, 1e-3f);

    MoveTo(app, 1); // from a location back to the map
    EXPECT_EQ(MusicName(audio), "map_theme");
}

TEST_F(AudioTest, TheFinalScriptMusicPlaysWhenItExists) {
    auto& audio = BootAudio();
    auto& app = *AppController::Instance;
    // One past the Garden, which is level 4. GetMusicForLevel(5) answers with the menu music, yet
    // a move there leaves the current music on unless a finalscript clip exists.
    const int loadingScreen = 5;
    MoveTo(app, loadingScreen);
    EXPECT_EQ(MusicName(audio), "house_loop") << "no final-script music: the music stays";
    // The file appears in the middle of the run, after one move has failed to find it. The second
    // move must look it up again and not rely on the earlier miss.
    h.WriteContent("Resources/Sounds/finalscript.wav", SineWav(2));
    MoveTo(app, loadingScreen);
    EXPECT_EQ(MusicName(audio), "finalscript");
    h.Step(50); // its fade lasts one second
    EXPECT_NEAR(Music(audio).volume, audio.musicVolume, 1e-3f);
}

TEST_F(AudioTest, TheApplicationObjectsCopyNeitherRestartsTheMusicNorSaysItQuits) {
    auto& audio = BootAudio();
    h.Step(110);
    const auto playing = audio.CurrentMusic();
    const float volume = Music(audio).volume;
    h.log().Clear();
    Enter("PreMenu");
    // The second application object turned the log off when it woke. If it stayed off, the two
    // checks that nothing was logged would pass without proving anything.
    ShowLog();
    h.Step(20);
    // The address is compared, so a new manager with equal values would not pass.
    EXPECT_EQ(AppController::Instance->GetAudioManager(), &audio);
    EXPECT_EQ(audio.CurrentMusic(), playing);
    EXPECT_FLOAT_EQ(Music(audio).volume, volume);
    EXPECT_FALSE(Logged("BackgroundSourceClip:"));
    EXPECT_FALSE(Logged("OnApplicationQuit"));
}

TEST_F(AudioTest, QuittingSaysSoAndEndsTheFades) {
    auto& audio = BootAudio();
    auto& tone = Tone();
    audio.RunFade(&tone, 0, 0.8f, 2, 0);
    // Taken while both the music's opening fade and the tone's fade are running, so two fewer
    // routines is the least drop to expect. Others may end with the object too, hence the "less or
    // equal" below.
    const int running = h.engine().routines().RunningCount();
    engine::Destroy(AppController::Instance->gameObject());
    h.Step();
    EXPECT_TRUE(Logged("AudioManager : OnApplicationQuit"));
    EXPECT_LE(h.engine().routines().RunningCount(), running - 2) << "the music's and the tone's fades";
    // Tone outlives the destroyed object, so the reference stays good. Its fade was on the way up
    // to 0.8; a volume that holds for five frames shows that it really ended.
    const float volume = tone.volume;
    h.Step(5);
    EXPECT_FLOAT_EQ(tone.volume, volume);
}

// The first music of a run.
struct StartCase {
    // Also becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* stored; // "BackgroundSourceClip"; empty: never written
    const char* mapElement;
    const char* music;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

struct AudioStartTest : AudioTest, ::testing::WithParamInterface<StartCase> {};

TEST_P(AudioStartTest, TheFirstMusicFadesInOverTwoSeconds) {
    const auto& c = GetParam();
    if (*c.stored) PlayerPrefs::SetString("BackgroundSourceClip", c.stored);
    Map(c.mapElement);
    // The scene is loaded directly so that the volume can be read before the first frame. The
    // stored key and the map must be in place by now, since they decide which music is chosen.
    ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
    auto* audio = AppController::Instance->GetAudioManager();
    ASSERT_NE(audio, nullptr);
    EXPECT_FLOAT_EQ(Music(*audio).volume, 0) << "silenced when it is made";
    ShowLog();
    h.Step();
    // With nothing stored the expected text ends after the colon and space, so this also covers an
    // empty value.
    EXPECT_TRUE(Logged(std::string("BackgroundSourceClip: ") + c.stored));
    EXPECT_EQ(MusicName(*audio), c.music);
    EXPECT_TRUE(Music(*audio).isPlaying());
    EXPECT_LT(Music(*audio).volume, 0.05f);
    h.Step(50);
    EXPECT_GT(Music(*audio).volume, 0.45f);
    // Together with the earlier frames this makes 111, or 2.22 s, so the two-second fade is over.
    h.Step(60);
    EXPECT_NEAR(Music(*audio).volume, 0.5f, 1e-3f) << "the stored music volume's default";
}

// The rows fix the order of choice. A stored clip that can be loaded wins, even when the map is
// shown. Otherwise the first location's music plays if the map is skipped, which is also the case
// without a map element, and the menu music plays if it is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioStartTest,
    ::testing::Values(StartCase{"TheStoredMusic", "Sounds/town_loop", "", "town_loop"},
                      StartCase{"AStoredMusicThatIsGoneGivesTheFirstLocations", "Sounds/gone", "",
                                "house_loop"},
                      StartCase{"SkippingTheMapTheFirstLocationsMusic", "", "", "house_loop"},
                      StartCase{"WithTheMapTheMenuMusic", "", R"(<map skip_map="false"/>)", "map_theme"},
                      StartCase{"TheStoredMusicWinsOverTheMap", "Sounds/town_loop",
                                R"(<map skip_map="false"/>)", "town_loop"}),
    [](const ::testing::TestParamInfo<StartCase>& p) { return std::string(p.param.name); });

} // namespace

// On the silent device a source keeps time by the engine's clock, so a sound "ends" when
// it would have aloud; looping, stopping and a missing clip behave as with a device.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "harness/engine_harness.h"
#include "harness/sounds.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Plays a half-second sound from a small scene on a device that makes no noise, and checks when
// the source says it is playing. Time moves only when a test steps the engine, so the moment a
// sound ends is exact and does not depend on the machine. SetUp writes the sound and the scene
// before loading them, and leaves one source ready but not started.
struct AudioSourceTest : ::testing::Test {
    testing_support::EngineHarness h;
    AudioDevice silent{true};
    AudioSource* source = nullptr;
    void SetUp() override {
        h.WriteContent("Resources/Sounds/door.wav", testing_support::SineWav(0.5f));
        h.WriteBuildList({"Main"});
        h.WriteContent("Scenes/Main.xml",
                       R"(<scene name="Main">
  <object name="Door"><AudioSource clip="Sounds/door" playOnAwake="false"/></object>
  <object name="Music" active="false"><AudioSource clip="Sounds/door" loop="true"/></object>
</scene>)");
        ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
        source = GameObject::Find("Door")->GetComponent<AudioSource>();
    }
};

TEST_F(AudioSourceTest, ASilentSoundPlaysForItsLength) {
    ASSERT_TRUE(silent.silent());
    ASSERT_TRUE(source->clip());
    EXPECT_NEAR(source->clip()->length(), 0.5f, 0.01f);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    h.StepSeconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    // The steps add up to 0.6 seconds, past the clip's 0.5; at 0.4 it was still playing.
    h.StepSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingPlaysOnUntilStopped) {
    source->SetLoop(true);
    source->Play();
    // Four times the clip's length, so without the loop the source would have stopped long before.
    h.StepSeconds(2);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AMissingClipIsReportedAndNothingPlays) {
    source->clipPath.path = "Sounds/nothing";
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // A bad path gives a warning and a source that stays idle, while loading the clip directly
    // gives null, which callers have to check.
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "no sound \"Sounds/nothing\""));
    EXPECT_EQ(AudioClip::Load("Sounds/nothing"), nullptr);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectIsActivatedAndStopsWithIt) {
    // Music starts inactive, so it is taken from the roots of the scene. Its XML does not mention
    // playOnAwake, so the source starts by default as soon as the object is activated.
    auto* music = h.engine().scenes().GetActiveScene().FindRoot("Music");
    ASSERT_TRUE(music);
    auto* s = music->GetComponent<AudioSource>();
    EXPECT_FALSE(s->isPlaying());
    music->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    music->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
}

} // namespace

// Long clips stream from their files and short ones are decoded whole, on a device aloud
// (SDL's dummy driver, so no sound card is needed); the mixer's one stream goes to one
// source at a time and the next long clip plays on a channel. The silent device measures
// every clip without decoding it. A closing device plays nothing more.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "harness/engine_harness.h"
#include "harness/sounds.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

using namespace engine;

namespace {

constexpr float kLongSeconds = AudioDevice::kStreamSeconds + 1;

struct AudioStreamTest : ::testing::Test {
    testing_support::EngineHarness h;
    std::unique_ptr<AudioDevice> device;

    void SetUp() override {
        h.WriteContent("Resources/Sounds/door.wav", testing_support::SineWav(0.5f));
        h.WriteContent("Resources/Sounds/loop.wav", testing_support::SineWav(kLongSeconds));
        h.WriteContent("Resources/Sounds/other_loop.wav", testing_support::SineWav(kLongSeconds));
        h.WriteBuildList({"Main"});
        h.WriteContent("Scenes/Main.xml",
                       R"(<scene name="Main">
  <object name="Door"><AudioSource clip="Sounds/door" playOnAwake="false"/></object>
  <object name="Music"><AudioSource clip="Sounds/loop" loop="true" playOnAwake="false"/></object>
  <object name="Ambience"><AudioSource clip="Sounds/other_loop" loop="true" playOnAwake="false"/></object>
  <object name="Again"><AudioSource clip="Sounds/loop" loop="true" playOnAwake="false"/></object>
</scene>)");
        ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
    }
    void OpenAloud() {
        const char* before = std::getenv("SDL_AUDIODRIVER");
        const std::string saved = before ? before : "";
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = std::make_unique<AudioDevice>(false);
        if (before)
            ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
        ASSERT_FALSE(device->silent());
    }
    static AudioSource* Source(const char* name) {
        return GameObject::Find(name)->GetComponent<AudioSource>();
    }
};

TEST_F(AudioStreamTest, ALongClipStreamsAndAShortOneIsDecodedWhole) {
    ASSERT_NO_FATAL_FAILURE(OpenAloud());
    AudioClipRef loop = Source("Music")->clip();
    AudioClipRef door = Source("Door")->clip();
    ASSERT_TRUE(loop && door);
    EXPECT_TRUE(loop->stream());
    EXPECT_EQ(loop->decoded(), nullptr);
    EXPECT_NEAR(loop->length(), kLongSeconds, 0.01f);
    EXPECT_EQ(door->stream(), nullptr);
    EXPECT_NE(door->decoded(), nullptr);
    EXPECT_NEAR(door->length(), 0.5f, 0.01f);
}

TEST_F(AudioStreamTest, OneSourceHasTheStreamTheNextLongClipPlaysOnAChannel) {
    ASSERT_NO_FATAL_FAILURE(OpenAloud());
    AudioSource* music = Source("Music");
    AudioSource* ambience = Source("Ambience");
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(device->OwnsStream(music));
    EXPECT_TRUE(Mix_PlayingMusic());

    ambience->Play();
    EXPECT_TRUE(ambience->isPlaying());
    EXPECT_FALSE(device->OwnsStream(ambience));
    EXPECT_NE(ambience->clip()->decoded(), nullptr) << "decoded for a channel";
    EXPECT_TRUE(music->isPlaying());

    // Stopping the stream's source frees it for the next; the channel plays on.
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(ambience->isPlaying());
    AudioSource* again = Source("Again");
    again->Play();
    EXPECT_TRUE(device->OwnsStream(again));
    EXPECT_TRUE(again->isPlaying());
}

TEST_F(AudioStreamTest, TheStreamTakesItsSourcesVolumeAndMute) {
    ASSERT_NO_FATAL_FAILURE(OpenAloud());
    AudioSource* music = Source("Music");
    music->Play();
    music->SetVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    music->mute = true;
    music->SetVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST_F(AudioStreamTest, TheSilentDeviceMeasuresWithoutDecoding) {
    device = std::make_unique<AudioDevice>(true);
    ASSERT_TRUE(device->silent());
    for (auto [name, seconds] : {std::pair{"Music", kLongSeconds}, std::pair{"Door", 0.5f}}) {
        SCOPED_TRACE(name);
        AudioClipRef clip = Source(name)->clip();
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length(), seconds, 0.01f);
        EXPECT_EQ(clip->decoded(), nullptr);
        EXPECT_EQ(clip->stream(), nullptr);
        EXPECT_EQ(clip->chunk(), nullptr) << "nothing is decoded for a device nobody hears";
    }
    AudioSource* door = Source("Door");
    door->Play();
    EXPECT_TRUE(door->isPlaying());
    h.StepSeconds(0.6);
    EXPECT_FALSE(door->isPlaying());
}

TEST_F(AudioStreamTest, AClosingDevicePlaysNothingMore) {
    ASSERT_NO_FATAL_FAILURE(OpenAloud());
    AudioSource* music = Source("Music");
    AudioSource* door = Source("Door");
    music->Play();
    door->SetLoop(true);
    door->Play();
    ASSERT_TRUE(music->isPlaying() && door->isPlaying());
    device->BeginClose();
    EXPECT_FALSE(device->canDecode());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(device->OwnsStream(music));
    // What plays now only keeps time, as on the silent device; stopping touches no mixer.
    music->Play();
    EXPECT_FALSE(device->OwnsStream(music));
    music->Stop();
    door->Stop();
    // The sources let their clips go; the device frees them once the mixer has closed.
    music->SetClip(nullptr);
    door->SetClip(nullptr);
    device.reset();
}

} // namespace

/*
 * Plays one clip at a time on the current audio device and tracks it in three fields: startedAt_
 * for the clock, streaming_ for the music stream and channel_ for a mixer channel. Play() stops
 * the old sound, tries the stream, then falls back to a channel; on a silent device it sets the
 * clock alone. isPlaying() and time() read those fields, and Stop() resets them.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/base/console.h"
#include "engine/base/time.h"
#include "engine/core/fields.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& f) {
    f.field("clip", &AudioSource::clipPath)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .method("Play", &AudioSource::Play)
        .method("Stop", &AudioSource::Stop);
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

AudioClipRef AudioSource::clip() {
    // A change of clipPath takes effect here, at the next call. A path that failed to load is
    // tried, and warned about, again each time.
    if (clip_ && clip_->path() == clipPath.path) return clip_;
    if (clipPath.empty()) return clip_ = nullptr;
    clip_ = AudioClip::Load(clipPath.path);
    if (!clip_) Console::Warning("AUDIO: " + gameObject()->Path() + ": no sound \"" + clipPath.path + "\"");
    return clip_;
}

void AudioSource::SetClip(AudioClipRef value) {
    Stop();
    clip_ = std::move(value);
    clipPath.path = clip_ ? clip_->path() : "";
}

void AudioSource::Play() {
    // Must come before clip(), which may replace clip_: OnChannel() needs the old clip to
    // recognise the sound it should halt.
    Stop();
    AudioClipRef c = clip();
    if (!c) return;
    startedAt_ = Time::realtimeSinceStartup();
    AudioDevice& device = AudioDevice::Current();
    // startedAt_ is already set, so isPlaying() can go by the clock from here.
    if (device.silent() || !device.canDecode()) return;
    if (PlayStream(*c)) return;
    // A long clip whose stream another source plays is decoded for a channel now.
    Mix_Chunk* chunk = c->chunk();
    if (!chunk) return;
    // The first -1 takes whichever channel is free; a loop count of -1 repeats endlessly and 0
    // plays once.
    channel_ = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel_ < 0) {
        Console::Warning("AUDIO: no free channel for \"" + c->path() + "\": " + Mix_GetError());
        startedAt_ = -1;
        return;
    }
    ApplyVolume();
}

bool AudioSource::PlayStream(AudioClip& c) {
    AudioDevice& device = AudioDevice::Current();
    if (!c.stream() || !device.TakeStream(this)) return false;
    if (Mix_PlayMusic(c.stream(), loop ? -1 : 0) != 0) {
        Console::Warning("AUDIO: \"" + c.path() + "\" cannot stream: " + Mix_GetError());
        device.ReleaseStream(this);
        return false;
    }
    streaming_ = true;
    ApplyVolume();
    return true;
}

bool AudioSource::OnChannel() const {
    // The mixer may give a finished channel to another sound. Comparing chunks keeps this source
    // from halting or fading a different clip there.
    return channel_ >= 0 && clip_ && AudioDevice::Current().canDecode() &&
           Mix_GetChunk(channel_) == clip_->decoded();
}

bool AudioSource::OnStream() const {
    return streaming_ && AudioDevice::Current().OwnsStream(this);
}

void AudioSource::Stop() {
    if (OnChannel()) Mix_HaltChannel(channel_);
    if (streaming_) AudioDevice::Current().ReleaseStream(this);
    channel_ = -1;
    streaming_ = false;
    startedAt_ = -1;
}

bool AudioSource::isPlaying() const {
    if (startedAt_ < 0 || !clip_) return false;
    if (streaming_) return OnStream() && Mix_PlayingMusic();
    if (channel_ >= 0) return OnChannel() && Mix_Playing(channel_);
    // With no channel or stream the clock decides: a 2 second clip started at 10 plays until 12, a
    // looping one until Stop().
    return loop || Time::realtimeSinceStartup() - startedAt_ < clip_->length();
}

float AudioSource::time() const {
    if (!isPlaying()) return 0;
    const double t = Time::realtimeSinceStartup() - startedAt_;
    // The remainder wraps a loop: 7 seconds into a 3 second clip gives 1. An unmeasured clip has
    // length 0 and must not reach fmod.
    return clip_->length() > 0 ? static_cast<float>(std::fmod(t, clip_->length())) : 0.0f;
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
}

void AudioSource::ApplyVolume() const {
    const float v = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 gives level 64.
    const int level = static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
    if (OnStream()) Mix_VolumeMusic(level);
    if (OnChannel()) Mix_Volume(channel_, level);
}

} // namespace engine

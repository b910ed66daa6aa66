#pragma once
// Plays a clip: play, stop, loop, volume, isPlaying, and play on awake. On a silent
// device a source keeps time by the engine's real-time clock, so game logic that waits
// for a sound to end behaves the same as aloud. A long clip plays on the mixer's music
// stream while no other source has it, else on a channel like any other.
#include "engine/audio/audio_clip.h"
#include "engine/base/resource_path.h"
#include "engine/core/component.h"

namespace engine {

template <class T> class Fields;

class AudioSource : public Behaviour {
public:
    ResourcePath clipPath; // "clip" in scene files
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    static void Describe(Fields<AudioSource>& f);
    ~AudioSource() override;

    void OnEnable() override;
    void OnDisable() override;

    // The clip (read from clipPath when that changed); null when none.
    AudioClipRef clip();
    // Sets the clip; a playing source stops.
    void SetClip(AudioClipRef clip);
    // Starts the clip from its beginning (again when playing). Nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip while playing.
    float time() const;
    void SetVolume(float value);
    void SetLoop(bool value);

private:
    void ApplyVolume() const;
    // Whether the sound is on a channel of an open mixer, or on its stream.
    bool OnChannel() const;
    bool OnStream() const;
    bool PlayStream(AudioClip& c);
    AudioClipRef clip_;
    int channel_ = -1;
    bool streaming_ = false;
    double startedAt_ = -1; // real seconds, while playing
};

} // namespace engine

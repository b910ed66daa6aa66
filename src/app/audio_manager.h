#pragma once
// Music and sound effects; lives on the application object for the whole run. One music
// source, six effect sources with fixed clips, and numbered channels for the sounds scene
// rules and animations name. The volumes are copies of AppController's stored ones; after
// changing those, call UpdateVolumes.
#include "app/sound_service.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class Fields;
}

namespace game {

class AudioManager : public engine::Behaviour, public SoundService {
public:
    // Names as the application object's template spells them.
    float musicVolume = 1;
    float soundVolume = 1;
    engine::Ref<engine::AudioSource> BackgroundSource;
    engine::Ref<engine::AudioSource> MenuButonSource;
    engine::Ref<engine::AudioSource> HintSource;
    engine::Ref<engine::AudioSource> PenaltySource;
    engine::Ref<engine::AudioSource> FoundSource;
    engine::Ref<engine::AudioSource> ClickSource;
    engine::Ref<engine::AudioSource> RotateSource;
    // The numbered channels; the template sets how many ("none none none none" for four),
    // an empty slot gets its own source on first use.
    std::vector<engine::Ref<engine::AudioSource>> SpecificSource;

    static void Describe(engine::Fields<AudioManager>& f);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Re-reads both volumes from AppController: the music gets musicVolume, every effect
    // source and every filled channel soundVolume. `firstLaunch` is not used.
    void UpdateVolumes(bool firstLaunch);
    // musicVolume from AppController, nothing applied.
    void LoadMaxVolume();

    // Waits `delay` seconds, starts the source at `fromVolume` when it is not playing, then
    // each frame moves its volume a step of elapsed/time of the way left towards `toVolume`:
    // quick at first, closing in on the target without being set onto it. A fade to 0 stops
    // the source at the end. It touches nothing but the source, so it may run on any component.
    static engine::Routine fade(engine::Ref<engine::AudioSource> source, float fromVolume, float toVolume,
                                float time, float delay);
    // Runs fade on this component, where fadeOut can stop it.
    engine::RoutineHandle RunFade(engine::AudioSource* source, float fromVolume, float toVolume, float time,
                                  float delay);
    // From 0 to musicVolume.
    engine::RoutineHandle fadeIn(engine::AudioSource* source, float time, float delay);
    // Stops every running fade, then fades an audible playing source from its volume to 0.
    engine::RoutineHandle fadeOut(engine::AudioSource* source, float time, float delay);

    // Puts `clip` on the music source and fades it in over `seconds` (from 0, at once).
    void ChangeMusic(engine::AudioClipRef clip, float seconds);
    // The clip on the music source; null when none.
    engine::AudioClipRef CurrentMusic() const;

    void PlayMenuButton();
    void PlayHint();
    void PlayPenalty();
    void PlayFound();
    void PlayClick();
    void PlayRotate();
    // The find game's sounds by name: "Found" and "Penalty".
    void PlaySound(const std::string& sound) override;
    // Plays channel `index` when it holds a source.
    void PlaySpecificSound(int index);
    // Plays "Sounds/" + the file name of `name` without extension on channel `index`
    // (below the channel count) at soundVolume * volume; nothing when that sound is missing.
    void PlaySpecificSound(const std::string& name, int index, float volume, bool isLoop);
    // Stops the channel, turns looping off and sets its volume back to 1.
    void StopSpecificSound(int index);
    // The channel's source; null for an empty slot or an index outside the list.
    engine::AudioSource* SpecificChannel(int index) const;

    // "Sounds/door" for "door.wav" (also "sfx/door.wav"); empty for an empty name.
    static std::string SoundResourcePath(const std::string& fileName);

private:
    static void PlayEffect(const engine::Ref<engine::AudioSource>& source);
    std::vector<engine::AudioSource*> EffectSources() const;
    engine::AudioClipRef FirstMusic();
    // True while this is the application object's own manager (not a copy on its way out).
    bool live_ = false;
};

} // namespace game

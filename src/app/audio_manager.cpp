/*
 * Plays the music and the sound effects of the application object and fades the music in and out.
 * Awake decides whether this copy is the live one, prepares the music source and offers the object
 * as SoundService; Start then reads the volumes and fades in the first music. Music goes through
 * ChangeMusic and the fade routine, whereas effects play directly on their fixed sources or on
 * numbered channels. The two volumes are local copies, refreshed from AppController by
 * UpdateVolumes.
 */
#include "app/audio_manager.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/kivo_utils.h"

#include "engine/base/time.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"

#include <algorithm>

namespace game {

using engine::AudioClip;
using engine::AudioClipRef;
using engine::AudioSource;
using engine::Ref;
using engine::RoutineHandle;

namespace {
// The way from a to b at t, with t held to [0, 1].
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
} // namespace

// The strings are the names by which the template reaches these members, so the odd spelling of
// MenuButonSource has to stay. PlaySpecificSound is overloaded, and the cast picks the version
// that takes only a channel index.
void AudioManager::Describe(engine::Fields<AudioManager>& f) {
    f.field("musicVolume", &AudioManager::musicVolume)
        .field("soundVolume", &AudioManager::soundVolume)
        .field("BackgroundSource", &AudioManager::BackgroundSource)
        .field("MenuButonSource", &AudioManager::MenuButonSource)
        .field("HintSource", &AudioManager::HintSource)
        .field("PenaltySource", &AudioManager::PenaltySource)
        .field("FoundSource", &AudioManager::FoundSource)
        .field("ClickSource", &AudioManager::ClickSource)
        .field("RotateSource", &AudioManager::RotateSource)
        .field("SpecificSource", &AudioManager::SpecificSource)
        .method("PlayMenuButton", &AudioManager::PlayMenuButton)
        .method("PlayHint", &AudioManager::PlayHint)
        .method("PlayPenalty", &AudioManager::PlayPenalty)
        .method("PlayFound", &AudioManager::PlayFound)
        .method("PlayClick", &AudioManager::PlayClick)
        .method("PlayRotate", &AudioManager::PlayRotate)
        .method("PlaySpecificSound",
                static_cast<void (AudioManager::*)(int)>(&AudioManager::PlaySpecificSound))
        .method("StopSpecificSound", &AudioManager::StopSpecificSound)
        .method("UpdateVolumes", &AudioManager::UpdateVolumes)
        .method("LoadMaxVolume", &AudioManager::LoadMaxVolume);
}

void AudioManager::Awake() {
    // A copy of the application object that is on its way out neither plays nor logs.
    auto* app = AppController::Instance.Get();
    // With no application object registered yet, this manager counts as the live one. Start and
    // OnDestroy test the same flag, so a copy does not withdraw a service it never provided.
    live_ = !app || app->gameObject() == gameObject();
    if (!live_) return;
    if (!BackgroundSource) {
        // Without a music source in the template the manager makes its own.
        auto* music = gameObject()->AddComponent<AudioSource>();
        music->playOnAwake = false;
        music->loop = true;
        BackgroundSource = music;
    }
    // Keeps the source silent until Start has read the stored volume.
    BackgroundSource->SetVolume(0);
    engine::ProvideService<SoundService>(this, gameObject());
}

void AudioManager::Start() {
    if (!live_) return;
    // Has to come before ChangeMusic, because the fade takes musicVolume as its target at the
    // moment it is started.
    UpdateVolumes(false);
    Debuger::Log("BackgroundSourceClip: " + engine::PlayerPrefs::GetString("BackgroundSourceClip"));
    ChangeMusic(FirstMusic(), 2);
}

void AudioManager::OnDestroy() {
    if (!live_) return;
    engine::WithdrawService<SoundService>(this);
    Debuger::Log("AudioManager : OnApplicationQuit");
    StopAllRoutines();
}

void AudioManager::PlaySound(const std::string& sound) {
    if (sound == "Found")
        PlayFound();
    else if (sound == "Penalty")
        PlayPenalty();
    else if (sound == "Click")
        PlayClick();
    else
        Debuger::LogWarning("AudioManager : no sound named \"" + sound + "\"");
}

// Prefers the clip stored under "BackgroundSourceClip". If none is stored or it does not load, the
// application object supplies the level or menu music. Without that object the result is null,
// which ChangeMusic ignores.
AudioClipRef AudioManager::FirstMusic() {
    const std::string stored = engine::PlayerPrefs::GetString("BackgroundSourceClip");
    if (!stored.empty())
        if (auto clip = AudioClip::Load(stored)) return clip;
    auto* app = AppController::Instance.Get();
    if (!app) return nullptr;
    return app->IsSkipMap() ? app->GetMusicForLevel(2) : app->GetMenuBackgroundMusic();
}

void AudioManager::UpdateVolumes(bool /*firstLaunch*/) {
    if (auto* app = AppController::Instance.Get()) {
        musicVolume = app->MusicVolume();
        soundVolume = app->SoundVolume();
    }
    if (BackgroundSource) BackgroundSource->SetVolume(musicVolume);
    for (auto* source : EffectSources())
        source->SetVolume(soundVolume);
    for (auto& channel : SpecificSource)
        if (channel) channel->SetVolume(soundVolume);
}

// Music already playing keeps its volume; the new value becomes the target of the next fadeIn.
void AudioManager::LoadMaxVolume() {
    if (auto* app = AppController::Instance.Get()) musicVolume = app->MusicVolume();
}

std::vector<AudioSource*> AudioManager::EffectSources() const {
    std::vector<AudioSource*> out;
    for (auto* ref :
         {&MenuButonSource, &HintSource, &PenaltySource, &FoundSource, &ClickSource, &RotateSource})
        if (*ref) out.push_back(ref->Get());
    return out;
}

// The source is held as a Ref by value because the routine outlives the call that started it. The
// source may be gone after any wait, so it is tested again after each one.
engine::Routine AudioManager::fade(Ref<AudioSource> source, float fromVolume, float toVolume, float time,
                                   float delay) {
    if (delay != 0) co_await engine::Wait(delay);
    if (!source) co_return;
    source->SetVolume(fromVolume);
    if (!source->isPlaying()) source->Play();
    // With time 0 the body is skipped, so elapsed / time never divides by zero.
    for (float elapsed = 0; elapsed < time; elapsed += engine::Time::deltaTime()) {
        // Each step starts from the present volume, not from fromVolume. Going from 0 to 1 in 2
        // seconds with frames of 0.5 seconds gives 0, 0.25, 0.625 and 0.90625, and then the loop
        // ends.
        source->SetVolume(Lerp(source->volume, toVolume, elapsed / time));
        co_await engine::NextFrame();
        if (!source) co_return;
    }
    if (toVolume == 0) source->Stop();
}

// A null source starts nothing and yields an empty handle.
RoutineHandle AudioManager::RunFade(AudioSource* source, float fromVolume, float toVolume, float time,
                                    float delay) {
    if (!source) return {};
    return StartRoutine(fade(Ref<AudioSource>(source), fromVolume, toVolume, time, delay));
}

RoutineHandle AudioManager::fadeIn(AudioSource* source, float time, float delay) {
    return RunFade(source, 0, musicVolume, time, delay);
}

// Running fades stop even when the source turns out to be null, stopped or silent. In those cases
// no new fade starts and the handle is empty, so a caller cannot count on having a routine to wait
// for.
RoutineHandle AudioManager::fadeOut(AudioSource* source, float time, float delay) {
    StopAllRoutines(); // the only routines here are fades
    if (!source || !source->isPlaying() || source->volume == 0) return {};
    return RunFade(source, source->volume, 0, time, delay);
}

void AudioManager::ChangeMusic(AudioClipRef clip, float seconds) {
    // A missing clip leaves the present music as it is.
    if (!clip || !BackgroundSource) return;
    BackgroundSource->SetClip(std::move(clip));
    fadeIn(BackgroundSource.Get(), seconds, 0);
}

AudioClipRef AudioManager::CurrentMusic() const {
    return BackgroundSource ? BackgroundSource->clip() : nullptr;
}

void AudioManager::PlayEffect(const Ref<AudioSource>& source) {
    if (source) source->Play();
}

void AudioManager::PlayMenuButton() {
    PlayEffect(MenuButonSource);
}
void AudioManager::PlayHint() {
    PlayEffect(HintSource);
}
void AudioManager::PlayPenalty() {
    PlayEffect(PenaltySource);
}
void AudioManager::PlayFound() {
    PlayEffect(FoundSource);
}
void AudioManager::PlayClick() {
    PlayEffect(ClickSource);
}
void AudioManager::PlayRotate() {
    PlayEffect(RotateSource);
}

// The bounds are tested before the cast to size_t, which would turn a negative index into a huge
// one.
AudioSource* AudioManager::SpecificChannel(int index) const {
    if (index < 0 || index >= static_cast<int>(SpecificSource.size())) return nullptr;
    return SpecificSource[static_cast<size_t>(index)].Get();
}

void AudioManager::PlaySpecificSound(int index) {
    if (auto* channel = SpecificChannel(index)) channel->Play();
}

void AudioManager::PlaySpecificSound(const std::string& name, int index, float volume, bool isLoop) {
    const int count = static_cast<int>(SpecificSource.size());
    if (index < 0 || index >= count) {
        KivoUtils::KivoDebugWarning("AudioManager : PlaySpecificSound \"" + name + "\" - channel " +
                                    std::to_string(index) + " is not one of the " + std::to_string(count) +
                                    " channels of the application object");
        return;
    }
    // A reference, so that a source created below is stored in SpecificSource and reused by later
    // calls.
    auto& slot = SpecificSource[static_cast<size_t>(index)];
    if (!slot) {
        auto* channel = gameObject()->AddComponent<AudioSource>();
        channel->playOnAwake = false;
        slot = channel;
    }
    const std::string path = SoundResourcePath(name);
    AudioClipRef clip = path.empty() ? nullptr : AudioClip::Load(path);
    // Tested before the channel is touched, so a missing sound does not cut off what the channel
    // is playing.
    if (!clip) {
        KivoUtils::KivoDebugWarning("AudioManager : PlaySpecificSound - no sound \"" + path + "\" for \"" +
                                    name + "\"");
        return;
    }
    slot->SetClip(std::move(clip));
    // Clip, looping and volume are all set on each call, since the channel may still carry those
    // of an earlier sound. With soundVolume 0.8 and volume 0.5 it plays at 0.4.
    slot->SetLoop(isLoop);
    slot->SetVolume(soundVolume * volume);
    slot->Play();
}

// The reset matters for the PlaySpecificSound that takes only an index: it just plays the channel
// and would otherwise inherit the looping of the last named sound.
void AudioManager::StopSpecificSound(int index) {
    auto* channel = SpecificChannel(index);
    if (!channel) return;
    channel->Stop();
    channel->SetLoop(false);
    channel->SetVolume(1);
}

// Folders go first, so a dot in a folder name does no harm: "v1.2/door" gives "Sounds/door". Only
// the last extension is cut, so "door.open.wav" gives "Sounds/door.open", and ".wav" leaves
// nothing and returns an empty string.
std::string AudioManager::SoundResourcePath(const std::string& fileName) {
    const auto slash = fileName.find_last_of("/\\");
    std::string stem = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    if (const auto dot = stem.find_last_of('.'); dot != std::string::npos) stem.erase(dot);
    return stem.empty() ? std::string() : "Sounds/" + stem;
}

} // namespace game

#pragma once
// The sound output over SDL_mixer, or a silent one when there is no device (or the run is
// headless). The silent device still decodes clips (through SDL's dummy driver), so that
// lengths are known and sources report isPlaying exactly as they would aloud.
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioDevice {
public:
    // Opens the real device unless `silent`; falls back to silence when that fails.
    explicit AudioDevice(bool silent);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The run's device: the last one made in this run that still lives, else a silent one the
    // run makes on demand.
    static AudioDevice& Current();

    bool silent() const { return silent_; }
    // Whether clips can be decoded (the mixer opened on some driver).
    bool canDecode() const { return mixerOpen_; }
    int frequency() const { return frequency_; }
    int channelBytes() const { return channelBytes_; }

    // Clips stay cached while any source holds them.
    AudioClipRef Clip(const std::string& path);

private:
    struct RunDevice;
    bool OpenMixer(const char* driver);
    std::map<std::string, std::weak_ptr<AudioClip>> clips_;
    bool silent_ = true;
    bool mixerOpen_ = false;
    bool ownsAudio_ = false;
    int frequency_ = 44100;
    int channelBytes_ = 4; // bytes per sample frame of all channels
    AudioDevice* previous_ = nullptr;
};

} // namespace engine

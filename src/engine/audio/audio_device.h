#pragma once
// The sound output over SDL_mixer, or a silent one when there is no device (or the run is
// headless). The silent device still reads every clip's length (through SDL's dummy driver),
// so sources report isPlaying exactly as they would aloud; it decodes nothing, as nothing
// is heard. A device aloud decodes short clips whole and streams long ones.
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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

    // The one music stream: `owner` takes it when nobody plays on it; false when another has it.
    bool TakeStream(const void* owner);
    void ReleaseStream(const void* owner);
    bool OwnsStream(const void* owner) const { return owner && streamOwner_ == owner; }

    // Silences everything and lets the mixer close on a thread of its own (SDL waits out the
    // last buffers), so the rest of shutting down runs meanwhile; from here on nothing plays
    // and clips are freed once the mixer is closed. The destructor waits for it.
    void BeginClose();
    // For a process about to end: nobody waits for a closing mixer, and SDL's audio is not
    // shut down after it (SDL_Quit must not run either). False when the mixer had closed already.
    bool LeaveClosing();

    // Clips this long or longer stream from their files when they play aloud.
    static constexpr float kStreamSeconds = 8.0f;

private:
    struct RunDevice;
    bool OpenMixer(const char* driver);
    AudioClipRef Measure(const std::string& path, const std::filesystem::path& file);
    std::map<std::string, std::weak_ptr<AudioClip>> clips_;
    std::shared_ptr<std::vector<AudioClipRef>> keptUntilClosed_;
    std::thread closing_;
    bool left_ = false;
    const void* streamOwner_ = nullptr;
    bool silent_ = true;
    bool mixerOpen_ = false;
    bool ownsAudio_ = false;
    int frequency_ = 44100;
    int channelBytes_ = 4; // bytes per sample frame of all channels
    AudioDevice* previous_ = nullptr;
};

} // namespace engine

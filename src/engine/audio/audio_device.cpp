#include "engine/audio/audio_device.h"

#include "engine/base/console.h"
#include "engine/base/run_state.h"
#include "engine/io/resources.h"

#include <SDL.h>
#include <cstdlib>

namespace engine {

namespace {
constexpr int kChannels = 32;
} // namespace

// The device the run plays on, and the silent one it made when nobody opened one.
struct AudioDevice::RunDevice {
    AudioDevice* current = nullptr;
    std::unique_ptr<AudioDevice> onDemand;
};

AudioDevice::AudioDevice(bool silent) {
    auto& run = Run<RunDevice>();
    previous_ = run.current;
    run.current = this;
    if (!silent && OpenMixer(nullptr)) {
        silent_ = false;
        return;
    }
    if (!silent) {
        Console::Warning(std::string("AUDIO: no sound device (") + SDL_GetError() + "); playing silently");
        // The dummy driver needs the audio subsystem opened anew.
        if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudio_ = false;
    }
    // The dummy driver consumes samples without a device: clips still decode.
    OpenMixer("dummy");
}

AudioDevice::~AudioDevice() {
    clips_.clear();
    if (mixerOpen_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // A device may outlive its run (the host closes sound after the engine): look, make nothing.
    auto* run = CurrentRunState().Find<RunDevice>();
    if (run && run->current == this) run->current = previous_;
}

AudioDevice& AudioDevice::Current() {
    auto& run = Run<RunDevice>();
    if (run.current) return *run.current;
    run.onDemand = std::make_unique<AudioDevice>(true);
    return *run.onDemand;
}

bool AudioDevice::OpenMixer(const char* driver) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (driver) SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        ownsAudio_ = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    Uint16 format = 0;
    int channels = 2;
    Mix_QuerySpec(&frequency_, &format, &channels);
    channelBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    mixerOpen_ = true;
    return true;
}

AudioClipRef AudioDevice::Clip(const std::string& path) {
    auto it = clips_.find(path);
    if (it != clips_.end())
        if (auto clip = it->second.lock()) return clip;
    auto file = Resources::Locate(path, {".ogg", ".wav"});
    if (!file) return nullptr;
    Mix_Chunk* chunk = mixerOpen_ ? Mix_LoadWAV(file->string().c_str()) : nullptr;
    if (mixerOpen_ && !chunk) {
        Console::Error("AUDIO: " + file->string() + ": the sound cannot be decoded: " + Mix_GetError());
        return nullptr;
    }
    const float length =
        chunk ? static_cast<float>(chunk->alen) / static_cast<float>(frequency_ * channelBytes_) : 0.0f;
    auto clip = std::make_shared<AudioClip>(path, chunk, length);
    clips_[path] = clip;
    return clip;
}

} // namespace engine

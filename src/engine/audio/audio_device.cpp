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
    BeginClose();
    if (closing_.joinable()) closing_.join();
    // The mixer is closed (or left closing with its clips): the last references may go now.
    keptUntilClosed_.reset();
    clips_.clear();
    if (ownsAudio_ && !left_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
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

void AudioDevice::BeginClose() {
    if (!mixerOpen_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    mixerOpen_ = false;
    streamOwner_ = nullptr;
    // A clip freed while the mixer closes would race it: each lives until the mixer is gone,
    // held by the closing thread and by the device, whichever lets go last.
    keptUntilClosed_ = std::make_shared<std::vector<AudioClipRef>>();
    for (auto& [path, weak] : clips_)
        if (auto clip = weak.lock()) keptUntilClosed_->push_back(std::move(clip));
    closing_ = std::thread([kept = keptUntilClosed_] {
        Mix_CloseAudio();
        SDL_TLSCleanup();
    });
}

bool AudioDevice::LeaveClosing() {
    if (!closing_.joinable()) return false;
    // The clips stay with the thread, freed once the mixer has closed, if the process lasts so long.
    closing_.detach();
    left_ = true;
    keptUntilClosed_.reset();
    return true;
}

bool AudioDevice::TakeStream(const void* owner) {
    if (!mixerOpen_) return false;
    // A stream that played to its end is free again.
    if (streamOwner_ && streamOwner_ != owner && Mix_PlayingMusic()) return false;
    streamOwner_ = owner;
    return true;
}

void AudioDevice::ReleaseStream(const void* owner) {
    if (!OwnsStream(owner)) return;
    if (mixerOpen_) Mix_HaltMusic();
    streamOwner_ = nullptr;
}

AudioClipRef AudioDevice::Clip(const std::string& path) {
    auto it = clips_.find(path);
    if (it != clips_.end())
        if (auto clip = it->second.lock()) return clip;
    auto file = Resources::Locate(path, {".ogg", ".wav"});
    if (!file) return nullptr;
    auto clip = Measure(path, *file);
    if (clip) clips_[path] = clip;
    return clip;
}

AudioClipRef AudioDevice::Measure(const std::string& path, const std::filesystem::path& file) {
    if (!mixerOpen_) return std::make_shared<AudioClip>(path, file, nullptr, nullptr, 0.0f);
    // The stream's reader takes the length from the file without decoding the sound: enough
    // for a silent device, and for a long clip, which streams when it plays.
    Mix_Music* stream = Mix_LoadMUS(file.string().c_str());
    const double seconds = stream ? Mix_MusicDuration(stream) : -1.0;
    if (seconds >= 0 && (silent_ || seconds >= kStreamSeconds)) {
        if (silent_) {
            Mix_FreeMusic(stream);
            stream = nullptr;
        }
        return std::make_shared<AudioClip>(path, file, nullptr, stream, static_cast<float>(seconds));
    }
    if (stream) Mix_FreeMusic(stream);
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Console::Error("AUDIO: " + file.string() + ": the sound cannot be decoded: " + Mix_GetError());
        return nullptr;
    }
    const float length = static_cast<float>(chunk->alen) / static_cast<float>(frequency_ * channelBytes_);
    return std::make_shared<AudioClip>(path, file, chunk, nullptr, length);
}

} // namespace engine

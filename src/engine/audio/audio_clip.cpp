#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_device.h"

namespace engine {

AudioClip::AudioClip(std::string path, Mix_Chunk* chunk, float length)
    : path_(std::move(path)), chunk_(chunk), length_(length) {
    const auto slash = path_.find_last_of('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

AudioClipRef AudioClip::Load(const std::string& path) {
    return AudioDevice::Current().Clip(path);
}

} // namespace engine

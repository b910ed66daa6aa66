/*
 * Holds the mixer handles of one sound and frees them with the clip. A streamed clip gets its
 * samples the first time chunk() needs them and keeps them for later calls.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_device.h"
#include "engine/base/console.h"

namespace engine {

AudioClip::AudioClip(std::string path, std::filesystem::path file, Mix_Chunk* chunk, _Mix_Music* stream,
                     float length)
    : path_(std::move(path)), file_(std::move(file)), chunk_(chunk), stream_(stream), length_(length) {
    // "Sounds/click" is named "click"; a path without a slash is its own name.
    const auto slash = path_.find_last_of('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

AudioClip::~AudioClip() {
    if (stream_) Mix_FreeMusic(stream_);
    if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::chunk() {
    // A failed decode leaves chunk_ null, so the next call tries again.
    if (chunk_ || !stream_ || !AudioDevice::Current().canDecode()) return chunk_;
    chunk_ = Mix_LoadWAV(file_.string().c_str());
    if (!chunk_)
        Console::Error("AUDIO: " + file_.string() + ": the sound cannot be decoded: " + Mix_GetError());
    return chunk_;
}

AudioClipRef AudioClip::Load(const std::string& path) {
    return AudioDevice::Current().Clip(path);
}

} // namespace engine

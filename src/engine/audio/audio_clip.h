#pragma once
// A sound by resource path (OGG or WAV under content/Resources), decoded once and shared.
#include <memory>
#include <string>

// The mixer's decoded samples; only the backend looks inside (the game sees no SDL).
struct Mix_Chunk;

namespace engine {

class AudioClip;
using AudioClipRef = std::shared_ptr<AudioClip>;

class AudioClip {
public:
    AudioClip(std::string path, Mix_Chunk* chunk, float length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The clip at `path` ("Sounds/click"); null when no such sound exists or it cannot be decoded.
    static AudioClipRef Load(const std::string& path);

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    // Seconds; 0 when the sound could not be measured.
    float length() const { return length_; }
    // The decoded samples; null when no mixer could decode them.
    Mix_Chunk* chunk() const { return chunk_; }

private:
    std::string path_;
    std::string name_;
    Mix_Chunk* chunk_;
    float length_;
};

} // namespace engine

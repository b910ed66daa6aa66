#pragma once
// A sound by resource path (OGG or WAV under content/Resources), decoded once and shared.
// A long sound (a music loop) is not decoded whole: it streams from its file while it plays,
// and is decoded only if a second long sound wants the stream at the same time.
#include <filesystem>
#include <memory>
#include <string>

// The mixer's decoded samples and its streamed music; only the backend looks inside (the
// game sees no SDL).
struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AudioClip;
using AudioClipRef = std::shared_ptr<AudioClip>;

class AudioClip {
public:
    // A clip decoded whole (`chunk`), or streamed (`stream`, decoded from `file` on demand).
    AudioClip(std::string path, std::filesystem::path file, Mix_Chunk* chunk, _Mix_Music* stream,
              float length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The clip at `path` ("Sounds/click"); null when no such sound exists or it cannot be decoded.
    static AudioClipRef Load(const std::string& path);

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    // Seconds; 0 when the sound could not be measured.
    float length() const { return length_; }
    // The decoded samples, decoding a streamed clip now; null when no mixer could decode them.
    Mix_Chunk* chunk();
    // The samples decoded so far (null for a streamed clip nobody decoded).
    Mix_Chunk* decoded() const { return chunk_; }
    // The music stream of a long clip; null for a clip decoded whole.
    _Mix_Music* stream() const { return stream_; }

private:
    std::string path_;
    std::string name_;
    std::filesystem::path file_;
    Mix_Chunk* chunk_;
    _Mix_Music* stream_;
    float length_;
};

} // namespace engine

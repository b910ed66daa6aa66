#pragma once
// Pictures by resource path (PNG or SVG under content/Resources), decoded once: their
// sizes (TextureInfo), their alpha (AlphaMask) and their textures on a renderer. Installs
// itself as the current TextureInfo and AlphaMask while it lives.
//
// A picture's size comes from its file's header, so building a scene does not wait for
// decoding. A picture is queued for the decoding threads once something means to draw it
// (WillDraw: an image as it becomes active, the frame about to be drawn), and the first
// draw (or hit test) that needs its pixels takes it; a picture nobody queued is decoded by
// whoever needs it first, so what a scene holds hidden (an end screen) takes no memory
// until it shows. Each picture is held once: the decoded pixels live only until they
// become a texture; the CPU side keeps one byte of alpha a pixel for the hit tests, none
// for a picture opaque all over.
#include "engine/graphics/alpha_mask.h"
#include "engine/graphics/texture_info.h"
#include "engine/render/picture_decoder.h"

#include <SDL.h>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextureCache : public TextureInfo, public AlphaMask {
public:
    // `decodeWorkers` < 0: as many as suit this machine; 0: decode on the calling thread.
    explicit TextureCache(SDL_Renderer* renderer = nullptr, int decodeWorkers = -1);
    ~TextureCache() override;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    std::optional<Vector2> TextureSize(const std::string& path) override;
    std::optional<float> AlphaAt(const std::string& path, Vector2 pixel) override;
    // Queues `path` for the decoding threads unless it is decoded or queued already.
    void WillDraw(const std::string& path) override { QueueDecoding(path); }
    void QueueDecoding(std::string_view path);
    // The texture for `path` on the renderer; null when the picture is missing (reported once).
    SDL_Texture* Texture(std::string_view path);
    // A new scene begins: pictures asked for from now on are decoded first (see
    // PictureDecoder), and the pixels of those neither the scene before nor this one asked
    // for are let go (a picture asked for again is decoded again), so playing location after
    // location holds at most two scenes' pictures.
    void StartBatch();
    // Whether the picture's pixels are there without waiting for a decoder (also when it is
    // missing: there is nothing to wait for).
    bool Ready(std::string_view path);
    // A 1x1 white texture, for images without a sprite.
    SDL_Texture* White();
    int loadedCount() const { return static_cast<int>(entries_.size()); }
    // The resource paths asked for so far, found or not.
    std::vector<std::string> loadedPaths() const;
    // Bytes the cache holds on the CPU side: alpha, and pixels not yet made textures.
    size_t cpuBytes() const;

private:
    struct Entry {
        bool found = false;   // false: known to be missing or unreadable
        bool decoded = false; // its alpha known, its pixels a surface or a texture
        int width = 0, height = 0;
        std::filesystem::path file;
        PictureDecoder::Ticket decoding; // queued, until taken
        SDL_Surface* surface = nullptr;  // decoded, until it becomes the texture
        std::vector<std::uint8_t> alpha; // rows from the top; empty when opaque all over
        SDL_Texture* texture = nullptr;
        unsigned scene = 0; // the last scene (batch) that asked for it
    };
    void Release(Entry& e);
    Entry* Find(std::string_view path);
    // The decoded pixels and alpha of a found entry; false when decoding failed (reported).
    bool Decoded(Entry& e);
    SDL_Texture* MakeTexture(SDL_Surface* surface);
    SDL_Renderer* renderer_;
    bool software_ = false;
    std::map<std::string, Entry, std::less<>> entries_;
    SDL_Texture* white_ = nullptr;
    unsigned scene_ = 0; // batches started
    // Last: its workers stop before the entries they fill go.
    PictureDecoder decoder_;
};

} // namespace engine

#pragma once
// Pictures by resource path (PNG or SVG under content/Resources), decoded once: their
// sizes (TextureInfo), their alpha (AlphaMask) and their textures on a renderer. Installs
// itself as the current TextureInfo and AlphaMask while it lives.
#include "engine/graphics/alpha_mask.h"
#include "engine/graphics/texture_info.h"

#include <SDL.h>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class TextureCache : public TextureInfo, public AlphaMask {
public:
    explicit TextureCache(SDL_Renderer* renderer = nullptr);
    ~TextureCache() override;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    std::optional<Vector2> TextureSize(const std::string& path) override;
    std::optional<float> AlphaAt(const std::string& path, Vector2 pixel) override;
    // The texture for `path` on the renderer; null when the picture is missing (reported once).
    SDL_Texture* Texture(std::string_view path);
    // A 1x1 white texture, for images without a sprite.
    SDL_Texture* White();
    int loadedCount() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        SDL_Surface* surface = nullptr; // RGBA, kept for the alpha mask
        SDL_Texture* texture = nullptr;
    };
    Entry* Find(std::string_view path);
    SDL_Renderer* renderer_;
    std::map<std::string, Entry, std::less<>> entries_; // an entry without a surface: known to be missing
    SDL_Texture* white_ = nullptr;
};

} // namespace engine

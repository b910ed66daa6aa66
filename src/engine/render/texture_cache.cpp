#include "engine/render/texture_cache.h"

#include "engine/base/console.h"
#include "engine/core/content_errors.h"
#include "engine/io/resources.h"

#include <SDL_image.h>
#include <cmath>

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    TextureInfo::SetCurrent(this);
    AlphaMask::SetCurrent(this);
}

TextureCache::~TextureCache() {
    if (&TextureInfo::Current() == this) TextureInfo::SetCurrent(nullptr);
    if (AlphaMask::Current() == this) AlphaMask::SetCurrent(nullptr);
    for (auto& [path, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        if (e.surface) SDL_FreeSurface(e.surface);
    }
    if (white_) SDL_DestroyTexture(white_);
}

TextureCache::Entry* TextureCache::Find(std::string_view path) {
    auto it = entries_.find(path);
    if (it != entries_.end()) return it->second.surface ? &it->second : nullptr;
    Entry& e = entries_[std::string(path)];
    // A missing picture is the content reader's to report (it knows the file and line).
    auto file = Resources::Locate(path, {".png", ".svg"});
    if (!file) return nullptr;
    SDL_Surface* loaded = IMG_Load(file->string().c_str());
    if (!loaded) {
        ContentErrors::Report("RENDER: " + file->string() +
                              ": the picture cannot be read: " + IMG_GetError());
        return nullptr;
    }
    e.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return e.surface ? &e : nullptr;
}

std::optional<Vector2> TextureCache::TextureSize(const std::string& path) {
    Entry* e = Find(path);
    if (!e) return std::nullopt;
    return Vector2{static_cast<float>(e->surface->w), static_cast<float>(e->surface->h)};
}

std::optional<float> TextureCache::AlphaAt(const std::string& path, Vector2 pixel) {
    Entry* e = Find(path);
    if (!e) return std::nullopt;
    SDL_Surface* s = e->surface;
    // Pixels count from the lower-left corner; the surface's rows from the top.
    const int x = static_cast<int>(std::floor(pixel.x));
    const int y = s->h - 1 - static_cast<int>(std::floor(pixel.y));
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0.0f;
    const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    return static_cast<float>(row[x * 4 + 3]) / 255.0f;
}

SDL_Texture* TextureCache::Texture(std::string_view path) {
    if (!renderer_) return nullptr;
    Entry* e = Find(path);
    if (!e) return nullptr;
    if (!e->texture) {
        e->texture = SDL_CreateTextureFromSurface(renderer_, e->surface);
        if (!e->texture) {
            Console::Error("RENDER: \"" + std::string(path) +
                           "\" cannot become a texture: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
    }
    return e->texture;
}

SDL_Texture* TextureCache::White() {
    if (white_ || !renderer_) return white_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    white_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (white_) SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    return white_;
}

} // namespace engine

/*
 * Looks up a scaled copy by its source, region, size, flip, tint and part, and makes it on a miss.
 * Get builds the key and asks Make, which first tries MakeFromPixels and otherwise has the
 * renderer draw into a target texture. The map entries_ owns the results. Get marks an entry used
 * and Sweep clears that mark or drops the entry, so a returned texture outlives the next Sweep but
 * not the one after, unless Get is asked for it again.
 */
#include "engine/render/scaled_pictures.h"

#include "engine/render/nearest_scale.h"
#include "engine/render/texture_sweep.h"

#include <climits>

namespace engine {

ScaledPictures::ScaledPictures(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The textures belong to the renderer, so this object has to go before the renderer is destroyed.
ScaledPictures::~ScaledPictures() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

// SDL's user data is null on a fresh texture, so 0 means "not stamped yet" and the counter is
// raised before use, making 1 the first serial. Nothing else may store user data on these
// textures, or it would be read as a serial.
std::uintptr_t ScaledPictures::SerialOf(SDL_Texture* source) {
    auto serial = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(source));
    if (serial != 0) return serial;
    serial = ++lastSerial_;
    SDL_SetTextureUserData(source, reinterpret_cast<void*>(serial));
    return serial;
}

SDL_Texture* ScaledPictures::Get(SDL_Texture* source, const SDL_Rect& src, int width, int height,
                                 SDL_RendererFlip flip, SDL_Color color, SDL_Rect& part) {
    if (!source || width <= 0 || height <= 0 || part.w <= 0 || part.h <= 0) return nullptr;
    // Packed to fit one key field: red 255, green 128, blue 0, alpha 255 gives 0xFF8000FF.
    const std::uint32_t rgba = (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) |
                               (std::uint32_t{color.b} << 8) | color.a;
    const auto keyOf = [&](const SDL_Rect& r) {
        return Key{SerialOf(source),       src.x, src.y, src.w, src.h, width, height,
                   static_cast<int>(flip), rgba,  r.x,   r.y,   r.w,   r.h};
    };
    const SDL_Rect whole{0, 0, width, height};
    if (!entries_.count(keyOf(part))) {
        // Copies of one picture differ only in their part, so they lie side by side.
        auto same = entries_.lower_bound(keyOf({INT_MIN, INT_MIN, INT_MIN, INT_MIN}));
        // The part comes last in the key, so the bounds INT_MIN and INT_MAX enclose exactly the
        // copies that share all the rest. Say a 300x200 copy is kept with part {0,0,100,50} and
        // {10,0,100,50} is asked for: a sibling is found, and part becomes {0,0,300,200}.
        if (same != entries_.end() && same->first < keyOf({INT_MAX, INT_MAX, INT_MAX, INT_MAX})) part = whole;
    }
    // The key is built again because part may just have been widened. A failed Make leaves an
    // entry with a null texture, so the next call tries again.
    Entry& e = entries_[keyOf(part)];
    e.used = true;
    if (!e.texture) e.texture = Make(source, src, width, height, flip, color, part);
    return e.texture;
}

// Drawn by the renderer itself, without blending, into a texture of its own, unless the
// pixels can be scaled straight from the source: the renderer would scale the whole
// picture into a scratch copy first whenever only a part is kept.
SDL_Texture* ScaledPictures::Make(SDL_Texture* source, const SDL_Rect& src, int width, int height,
                                  SDL_RendererFlip flip, SDL_Color color, const SDL_Rect& part) {
    if (SDL_Texture* made = MakeFromPixels(source, src, width, height, flip, color, part)) return made;
    // Drawn whole, offset so that `part` falls on the texture.
    SDL_Texture* made = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, part.w, part.h);
    if (!made) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, made) != 0) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    // A new target texture starts with undefined contents, hence the transparent clear.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &mode);
    // Without blending, the source's alpha is copied into the texture instead of being mixed with
    // the clear; the source's own mode is put back after the draw.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(source, color.a);
    // For part {40,10,100,50} of a 300x200 copy this is {-40,-10,300,200}: pixel (40,10) of the
    // copy lands on (0,0), and the texture's edges cut off the rest.
    const SDL_Rect dst{-part.x, -part.y, width, height};
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(renderer_, source, &src, &dst);
    else
        SDL_RenderCopyEx(renderer_, source, &src, &dst, 0, nullptr, flip);
    SDL_SetTextureBlendMode(source, mode);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

SDL_Texture* ScaledPictures::MakeFromPixels(SDL_Texture* source, const SDL_Rect& src, int width, int height,
                                            SDL_RendererFlip flip, SDL_Color color, const SDL_Rect& part) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    // Other access kinds and filtered scaling go back to Make, since ScaleNearest would not give a
    // filtered source the same pixels.
    if (!software_ || SDL_QueryTexture(source, &format, &access, &w, &h) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureScaleMode(source, &mode) != 0 ||
        mode != SDL_ScaleModeNearest)
        return nullptr;
    // A software renderer's streaming texture lends its own pixels: locking copies nothing.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(source, nullptr, &pixels, &pitch) != 0) return nullptr;
    SDL_Texture* made = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, part.w, part.h);
    void* out = nullptr;
    int outPitch = 0;
    bool ok = made && SDL_LockTexture(made, nullptr, &out, &outPitch) == 0;
    if (ok) {
        // Both locks must be held here, as ScaleNearest reads one buffer and writes the other;
        // each is released below even when scaling fails.
        ok = ScaleNearest({pixels, pitch, format, w, h}, src, width, height, flip, color, part,
                          static_cast<std::uint32_t*>(out), outPitch, format_);
        SDL_UnlockTexture(made);
    }
    SDL_UnlockTexture(source);
    if (!ok) {
        if (made) SDL_DestroyTexture(made);
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

// Entries whose texture could not be made count as 0. The cast comes before the multiplication, so
// the product is computed in 64 bits.
long long ScaledPictures::pixelCount() const {
    long long pixels = 0;
    for (auto& [key, e] : entries_) {
        int w = 0, h = 0;
        if (e.texture) SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
        pixels += static_cast<long long>(w) * h;
    }
    return pixels;
}

void ScaledPictures::Sweep() {
    SweepUnusedTextures(entries_);
}

} // namespace engine

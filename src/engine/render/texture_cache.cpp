/*
 * Takes each picture from a path to a texture in steps: Find locates the file and its size,
 * Decoded obtains pixels and alpha, and Texture turns the pixels into a texture on first use. The
 * entries in entries_ carry this state, and failures stay in it too, so they are not tried or
 * reported again. Requests going through Find stamp the entry with the current scene, and
 * StartBatch uses that stamp to decide whose pixels to let go.
 */
#include "engine/render/texture_cache.h"

#include "engine/base/console.h"
#include "engine/core/content_errors.h"
#include "engine/io/resources.h"

#include <cmath>

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer, int decodeWorkers)
    : renderer_(renderer),
      decoder_(decodeWorkers < 0 ? PictureDecoder::WorkersForThisMachine() : decodeWorkers) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    TextureInfo::SetCurrent(this);
    AlphaMask::SetCurrent(this);
}

// Another cache may have installed itself since, so each registration is withdrawn only if it is
// still this one. The renderer must still exist here, because textures are destroyed.
TextureCache::~TextureCache() {
    if (&TextureInfo::Current() == this) TextureInfo::SetCurrent(nullptr);
    if (AlphaMask::Current() == this) AlphaMask::SetCurrent(nullptr);
    for (auto& [path, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        if (e.surface) SDL_FreeSurface(e.surface);
    }
    if (white_) SDL_DestroyTexture(white_);
}

void TextureCache::StartBatch() {
    decoder_.StartBatch();
    // The counter moves before the test: when it becomes 5, entries last asked for in scene 4 stay
    // and those from scene 3 or earlier are released. Texture pointers from those older scenes are
    // then invalid.
    ++scene_;
    for (auto& [path, e] : entries_)
        if (e.scene + 1 < scene_) Release(e);
}

// Back to a found picture whose size alone is known.
void TextureCache::Release(Entry& e) {
    // There are no pixels to free yet, or the picture is known to be bad; only a pending ticket is
    // dropped. Keeping found as it is stops a missing file from being looked for again.
    if (!e.found || !e.decoded) {
        e.decoding.reset();
        return;
    }
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.surface) SDL_FreeSurface(e.surface);
    e.texture = nullptr;
    e.surface = nullptr;
    e.alpha = {};
    // Assigning {} may keep the vector's capacity; this asks for the memory itself back.
    e.alpha.shrink_to_fit();
    e.decoded = false;
}

// Returns null for a missing or unreadable picture. The pointer stays valid while the cache lives,
// since map nodes do not move and entries are not erased.
TextureCache::Entry* TextureCache::Find(std::string_view path) {
    auto it = entries_.find(path);
    if (it != entries_.end()) {
        it->second.scene = scene_;
        return it->second.found ? &it->second : nullptr;
    }
    // The entry is stored before the lookup with found still false, so a miss is remembered as
    // well.
    Entry& e = entries_[std::string(path)];
    e.scene = scene_;
    // A missing picture is the content reader's to report (it knows the file and line).
    auto file = Resources::Locate(path, {".png", ".svg"});
    if (!file) return nullptr;
    e.found = true;
    e.file = *file;
    // A PNG says its size in its header; an SVG's is known once drawn.
    if (file->extension() == ".png") {
        if (auto size = PngTextureInfo().TextureSize(std::string(path))) {
            e.width = static_cast<int>(size->x);
            e.height = static_cast<int>(size->y);
            return &e;
        }
    }
    // Reached by an SVG or a PNG whose header gave no size: it is decoded at once, on the calling
    // thread.
    return Decoded(e) ? &e : nullptr;
}

void TextureCache::QueueDecoding(std::string_view path) {
    Entry* e = Find(path);
    // Find may already have decoded the picture, and a held ticket means it is queued, so neither
    // is queued twice.
    if (e && !e->decoded && !e->decoding) e->decoding = decoder_.Queue(e->file);
}

bool TextureCache::Decoded(Entry& e) {
    if (!e.found || e.decoded) return e.found;
    DecodedPicture picture = e.decoding ? decoder_.Take(e.decoding) : PictureDecoder::DecodeNow(e.file);
    e.decoding.reset();
    // Set before the failure check: together with found = false it marks a picture that is not to
    // be tried again.
    e.decoded = true;
    if (!picture.surface) {
        e.found = false;
        ContentErrors::Report("RENDER: " + e.file.string() +
                              ": the picture cannot be read: " + picture.error);
        return false;
    }
    // The decoded size replaces the one read from the header, so that it matches the alpha rows
    // AlphaAt indexes.
    e.width = picture.width;
    e.height = picture.height;
    e.alpha = std::move(picture.alpha);
    // Without a renderer nothing becomes a texture: the alpha is all that is kept.
    if (renderer_)
        e.surface = picture.surface;
    else
        SDL_FreeSurface(picture.surface);
    return true;
}

std::optional<Vector2> TextureCache::TextureSize(const std::string& path) {
    Entry* e = Find(path);
    if (!e) return std::nullopt;
    return Vector2{static_cast<float>(e->width), static_cast<float>(e->height)};
}

std::optional<float> TextureCache::AlphaAt(const std::string& path, Vector2 pixel) {
    Entry* e = Find(path);
    if (!e || !Decoded(*e)) return std::nullopt;
    // Pixels count from the lower-left corner; the alpha's rows from the top.
    const int x = static_cast<int>(std::floor(pixel.x));
    // With height 10, a pixel.y of 0.5 gives row 9, the bottom one. Flooring, unlike a plain cast,
    // sends -0.5 to -1, so a point just outside is not taken for the edge pixel.
    const int y = e->height - 1 - static_cast<int>(std::floor(pixel.y));
    if (x < 0 || y < 0 || x >= e->width || y >= e->height) return 0.0f;
    // Tested after the bounds, so an opaque picture still answers 0 outside its rectangle.
    if (e->alpha.empty()) return 1.0f;
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(e->width) + static_cast<size_t>(x);
    return static_cast<float>(e->alpha[at]) / 255.0f;
}

SDL_Texture* TextureCache::Texture(std::string_view path) {
    if (!renderer_) return nullptr;
    Entry* e = Find(path);
    if (!e || !Decoded(*e)) return nullptr;
    // A decoded entry holds either a surface or a texture. The surface is freed whether or not the
    // conversion works, and a failure clears found so that later calls return null from Find.
    if (!e->texture && e->surface) {
        e->texture = MakeTexture(e->surface);
        SDL_FreeSurface(e->surface);
        e->surface = nullptr;
        if (!e->texture) {
            e->found = false;
            Console::Error("RENDER: \"" + std::string(path) +
                           "\" cannot become a texture: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
    }
    return e->texture;
}

// On a software renderer a picture is a streaming texture, whose pixels the scaled copies
// are made from without drawing (see ScaledPictures); elsewhere the renderer's own kind.
SDL_Texture* TextureCache::MakeTexture(SDL_Surface* surface) {
    if (software_) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, surface->format->format, SDL_TEXTUREACCESS_STREAMING,
                                           surface->w, surface->h);
        // If the streaming texture cannot be made or filled, it is dropped and SDL's general
        // conversion below is used instead.
        if (t && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) == 0) return t;
        if (t) SDL_DestroyTexture(t);
    }
    return SDL_CreateTextureFromSurface(renderer_, surface);
}

// A picture that is neither decoded nor queued gives false, and asking does not queue it: call
// QueueDecoding before polling. Asking does count as a request for the current scene.
bool TextureCache::Ready(std::string_view path) {
    Entry* e = Find(path);
    return !e || e->decoded || (e->decoding && decoder_.Done(e->decoding));
}

std::vector<std::string> TextureCache::loadedPaths() const {
    std::vector<std::string> out;
    for (auto& entry : entries_)
        out.push_back(entry.first);
    return out;
}

size_t TextureCache::cpuBytes() const {
    size_t bytes = 0;
    for (auto& [path, e] : entries_) {
        bytes += e.alpha.size();
        // The pitch is used rather than the width because it is the row's real size in bytes,
        // padding included.
        if (e.surface) bytes += static_cast<size_t>(e.surface->pitch) * static_cast<size_t>(e.surface->h);
    }
    return bytes;
}

SDL_Texture* TextureCache::White() {
    if (white_ || !renderer_) return white_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // All bits set is opaque white whatever the channel order. The texture is kept until the
    // destructor, untouched by StartBatch; after a failure the next call tries again.
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    white_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (white_) SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    return white_;
}

} // namespace engine

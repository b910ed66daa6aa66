#pragma once
// Pictures scaled (and mirrored and tinted) to the size they show at, made once and kept
// while the frames still draw them. The software target then copies pixels one to one:
// a full-screen background costs a plain copy instead of a scaling every frame, and a
// copy gives the same pixels whatever part of it a clip lets through, which drawing only
// the changed rectangles relies on.
#include <SDL.h>
#include <cstdint>
#include <map>
#include <tuple>

namespace engine {

class ScaledPictures {
public:
    explicit ScaledPictures(SDL_Renderer* renderer);
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // The part `src` of `source` at `width` x `height`, mirrored by `flip`, its pixels
    // multiplied by `color`; drawn with alpha blending and no colour of its own. Only
    // `part` of that copy (from its upper-left corner) is kept: a texture of part's size.
    // A copy asked for with another part than the one it keeps (its picture moves) is made
    // whole from then on: `part` then says which part the texture holds. Null when it
    // cannot be made.
    SDL_Texture* Get(SDL_Texture* source, const SDL_Rect& src, int width, int height, SDL_RendererFlip flip,
                     SDL_Color color, SDL_Rect& part);
    // Forgets the pictures not asked for since the last call.
    void Sweep();
    // The copies are made in `format` (ARGB8888 or ABGR8888): the one whose channels lie as
    // the target's do, so laying a copy over the target moves pixels without reordering them.
    void SetFormat(Uint32 format) { format_ = format; }
    int count() const { return static_cast<int>(entries_.size()); }
    // The pixels the copies hold together.
    long long pixelCount() const;

private:
    // A texture is known by a serial stamped on it, not by its address: a text's texture
    // made anew may reuse the address of the one it replaced.
    using Key =
        std::tuple<std::uintptr_t, int, int, int, int, int, int, int, std::uint32_t, int, int, int, int>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        bool used = false;
    };
    std::uintptr_t SerialOf(SDL_Texture* source);
    SDL_Texture* Make(SDL_Texture* source, const SDL_Rect& src, int width, int height, SDL_RendererFlip flip,
                      SDL_Color color, const SDL_Rect& part);
    // The copy made from the source's pixels without the renderer, when it can read them
    // (a software renderer's streaming texture, unfiltered); null otherwise.
    SDL_Texture* MakeFromPixels(SDL_Texture* source, const SDL_Rect& src, int width, int height,
                                SDL_RendererFlip flip, SDL_Color color, const SDL_Rect& part);

    SDL_Renderer* renderer_;
    bool software_ = false; // the renderer draws into memory the game can read
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
    std::map<Key, Entry> entries_;
    std::uintptr_t lastSerial_ = 0;
};

} // namespace engine

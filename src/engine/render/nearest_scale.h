#pragma once
// A picture scaled to another size by taking, for every pixel of the result, the source
// pixel under its centre, mirrored and tinted on the way: the same pixels SDL's software
// renderer makes of a copy without filtering, but made of only the part that is wanted, in
// one pass over it, without the renderer (so any thread may do it).
#include <SDL.h>
#include <cstdint>

namespace engine {

struct PixelView {
    const void* pixels = nullptr;
    int pitch = 0; // bytes from one row to the next
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    int width = 0, height = 0;
};

// Writes `part` of `src` (of `from`) scaled to `width` x `height`, mirrored by `flip` and
// each channel multiplied by `tint` (x * t / 255), to `out` in `outFormat` with `outPitch`
// bytes a row. False, and nothing written, for formats other than ARGB8888 and ABGR8888, a
// source rectangle outside the picture, or a part outside the scaled picture.
bool ScaleNearest(const PixelView& from, const SDL_Rect& src, int width, int height, SDL_RendererFlip flip,
                  SDL_Color tint, const SDL_Rect& part, std::uint32_t* out, int outPitch,
                  Uint32 outFormat = SDL_PIXELFORMAT_ARGB8888);

} // namespace engine

/*
 * Resamples a rectangle of 32-bit pixels by nearest neighbour. ScaleNearest first refuses formats
 * and rectangles it cannot handle, then works out once which source column and row each result
 * pixel reads, and one multiplication table per channel. That leaves the loop over the wanted part
 * with lookups: fetch a pixel, reorder its channels if the formats differ, tint it, store it.
 */
#include "engine/render/nearest_scale.h"

#include <array>
#include <vector>

namespace engine {

namespace {

// Where the source pixels of a row (or column) of the result come from: the centre of
// result pixel i falls on source pixel ((i * step + step / 2) >> 16), with the step in 16.16
// fixed point, as SDL's scaler steps.
std::vector<int> Samples(int srcSize, int dstSize, int from, int count, bool mirrored) {
    // With srcSize below 0x8000, which ScaleNearest checks, the shift fits 32 bits, and so does
    // step * d + step / 2, as d stays below dstSize. Scaling 2 pixels to 4 gives a step of 32768,
    // and results 0 to 3 read sources 0, 0, 1, 1.
    const std::uint32_t step =
        (static_cast<std::uint32_t>(srcSize) << 16) / static_cast<std::uint32_t>(dstSize);
    std::vector<int> at(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Mirroring counts from the far end of the whole scaled size, not of the part, so a part
        // gets the pixels it would have within the full mirrored picture.
        const int d = mirrored ? dstSize - 1 - (from + i) : from + i;
        at[static_cast<size_t>(i)] =
            static_cast<int>((step / 2 + step * static_cast<std::uint32_t>(d)) >> 16);
    }
    return at;
}

// x * t / 255 for every x and one t, as a table.
std::array<std::uint8_t, 256> Times(std::uint8_t t) {
    std::array<std::uint8_t, 256> table{};
    for (unsigned x = 0; x < 256; ++x)
        table[x] = static_cast<std::uint8_t>(x * t / 255u);
    return table;
}

} // namespace

bool ScaleNearest(const PixelView& from, const SDL_Rect& src, int width, int height, SDL_RendererFlip flip,
                  SDL_Color tint, const SDL_Rect& part, std::uint32_t* out, int outPitch, Uint32 outFormat) {
    const auto readable = [](Uint32 f) {
        return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888;
    };
    if (!readable(from.format) || !readable(outFormat)) return false;
    const bool swap = from.format != outFormat;
    if (src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 || src.x + src.w > from.width ||
        src.y + src.h > from.height || src.w >= 0x8000 || src.h >= 0x8000)
        return false;
    if (width <= 0 || height <= 0 || part.w <= 0 || part.h <= 0 || part.x < 0 || part.y < 0 ||
        part.x + part.w > width || part.y + part.h > height)
        return false;
    const auto xs = Samples(src.w, width, part.x, part.w, flip & SDL_FLIP_HORIZONTAL);
    const auto ys = Samples(src.h, height, part.y, part.h, flip & SDL_FLIP_VERTICAL);
    const auto r = Times(tint.r), g = Times(tint.g), b = Times(tint.b), a = Times(tint.a);
    const bool abgr = outFormat == SDL_PIXELFORMAT_ABGR8888;
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    for (int y = 0; y < part.h; ++y) {
        // Pitch is in bytes, so the row is found on a byte pointer; src.x is added after the cast,
        // in pixels.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from.pixels) +
                                                   static_cast<ptrdiff_t>(src.y + ys[y]) * from.pitch) +
            src.x;
        auto* to = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) +
                                                    static_cast<ptrdiff_t>(y) * outPitch);
        for (int x = 0; x < part.w; ++x) {
            std::uint32_t p = row[xs[static_cast<size_t>(x)]];
            // ABGR8888 keeps red in its low byte, ARGB8888 blue: swap the two.
            if (swap) p = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
            // p is in the output's channel order by now, so abgr alone picks the tables.
            if (!plain)
                p = abgr ? std::uint32_t{a[p >> 24]} << 24 | std::uint32_t{b[(p >> 16) & 0xff]} << 16 |
                               std::uint32_t{g[(p >> 8) & 0xff]} << 8 | r[p & 0xff]
                         : std::uint32_t{a[p >> 24]} << 24 | std::uint32_t{r[(p >> 16) & 0xff]} << 16 |
                               std::uint32_t{g[(p >> 8) & 0xff]} << 8 | b[p & 0xff];
            to[x] = p;
        }
    }
    return true;
}

} // namespace engine

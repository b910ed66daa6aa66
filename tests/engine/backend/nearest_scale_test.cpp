// The scaler that makes copies without the renderer gives the pixels SDL's software renderer
// gives for the same copy: up and down, from a part of a picture, mirrored either way,
// tinted, and cut to a part of the result.
#include "engine/render/nearest_scale.h"
#include "engine/render/scaled_pictures.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace engine;

namespace {

// The software renderer draws into screen, so screen is declared first, and the destructor frees
// it after the renderer.
struct NearestScaleTest : ::testing::Test {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    SDL_Surface* picture = nullptr;

    // A 37 x 23 picture of noise, alpha included, in `format`.
    void MakePicture(Uint32 format) {
        // Overwrites the pointer without freeing an earlier picture; a caller that makes a second
        // one frees the first itself.
        picture = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, format);
        // A fixed seed gives the same noise on every run, so a failure can be repeated.
        std::mt19937 noise(7);
        for (int y = 0; y < picture->h; ++y) {
            // Rows are stepped by pitch in bytes, which may be more than 37 * 4 = 148.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
            for (int x = 0; x < picture->w; ++x)
                row[x] = static_cast<Uint32>(noise());
        }
    }
    ~NearestScaleTest() override {
        if (picture) SDL_FreeSurface(picture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(screen);
    }

    // What SDL's renderer makes of the copy, as ARGB8888.
    std::vector<Uint32> BySdl(const SDL_Rect& src, int w, int h, SDL_RendererFlip flip, SDL_Color tint,
                              SDL_Rect part, Uint32 format) {
        SDL_Texture* source = SDL_CreateTextureFromSurface(renderer, picture);
        ScaledPictures copies(renderer);
        copies.SetFormat(format);
        // Get takes the part by reference and may widen it to the whole copy, so BySdl has its own
        // copy of the rectangle. In a fresh ScaledPictures the first request keeps the part as
        // asked.
        SDL_Texture* made = copies.Get(source, src, w, h, flip, tint, part);
        std::vector<Uint32> out(static_cast<size_t>(part.w) * static_cast<size_t>(part.h));
        if (made) {
            // SDL reads pixels back from the current target, so the copy is made the target for
            // the read and the screen is put back after it.
            SDL_SetRenderTarget(renderer, made);
            SDL_Rect all{0, 0, part.w, part.h};
            SDL_RenderReadPixels(renderer, &all, format, out.data(), part.w * 4);
            SDL_SetRenderTarget(renderer, nullptr);
        }
        SDL_DestroyTexture(source);
        return out;
    }
    // Takes the same arguments as BySdl and returns rows packed the same way, part.w pixels each,
    // so the two results compare directly.
    std::vector<Uint32> Ours(const SDL_Rect& src, int w, int h, SDL_RendererFlip flip, SDL_Color tint,
                             const SDL_Rect& part, Uint32 format) {
        std::vector<Uint32> out(static_cast<size_t>(part.w) * static_cast<size_t>(part.h));
        const PixelView view{picture->pixels, picture->pitch, picture->format->format, picture->w,
                             picture->h};
        EXPECT_TRUE(ScaleNearest(view, src, w, h, flip, tint, part, out.data(), part.w * 4, format));
        return out;
    }
};

// w and h are the size of the whole copy, and part is a rectangle within that copy, not within the
// source. In "cut to a part" the copy is 60 x 44 and the pixels kept are x 9 to 38, y 13 to 33.
struct Case {
    const char* what;
    SDL_Rect src;
    int w, h;
    SDL_RendererFlip flip;
    SDL_Color tint;
    SDL_Rect part;
};

// Tinting multiplies each channel by tint / 255, so full white leaves the picture as it is.
constexpr SDL_Color kPlain{255, 255, 255, 255};
// Most ratios are uneven, such as 37 to 61, so that the choice of source pixel at each step is put
// to the test.
const Case kCases[] = {
    {"larger", {0, 0, 37, 23}, 61, 40, SDL_FLIP_NONE, kPlain, {0, 0, 61, 40}},
    {"smaller", {0, 0, 37, 23}, 20, 9, SDL_FLIP_NONE, kPlain, {0, 0, 20, 9}},
    {"same size", {0, 0, 37, 23}, 37, 23, SDL_FLIP_NONE, kPlain, {0, 0, 37, 23}},
    {"a part of the picture", {5, 3, 17, 11}, 50, 7, SDL_FLIP_NONE, kPlain, {0, 0, 50, 7}},
    {"mirrored across", {0, 0, 37, 23}, 45, 31, SDL_FLIP_HORIZONTAL, kPlain, {0, 0, 45, 31}},
    {"mirrored upside down", {2, 1, 30, 20}, 19, 33, SDL_FLIP_VERTICAL, kPlain, {0, 0, 19, 33}},
    {"tinted", {0, 0, 37, 23}, 41, 29, SDL_FLIP_NONE, {200, 120, 30, 255}, {0, 0, 41, 29}},
    {"tinted and faded", {0, 0, 37, 23}, 30, 17, SDL_FLIP_NONE, {74, 58, 46, 140}, {0, 0, 30, 17}},
    {"cut to a part", {0, 0, 37, 23}, 60, 44, SDL_FLIP_NONE, kPlain, {9, 13, 30, 21}},
    {"cut, tinted", {0, 0, 37, 23}, 60, 44, SDL_FLIP_NONE, {74, 58, 46, 255}, {11, 4, 40, 30}},
};

// Two source formats, two target formats and ten cases make 40 comparisons, each exact: a channel
// off by one fails.
TEST_F(NearestScaleTest, GivesWhatTheSoftwareRendererGives) {
    for (Uint32 format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
        if (picture) SDL_FreeSurface(picture);
        MakePicture(format);
        for (Uint32 to : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888})
            for (const Case& c : kCases)
                EXPECT_EQ(Ours(c.src, c.w, c.h, c.flip, c.tint, c.part, to),
                          BySdl(c.src, c.w, c.h, c.flip, c.tint, c.part, to))
                    << c.what << " from " << SDL_GetPixelFormatName(format) << " to "
                    << SDL_GetPixelFormatName(to);
    }
}

TEST_F(NearestScaleTest, RefusesWhatItCannotRead) {
    MakePicture(SDL_PIXELFORMAT_ABGR8888);
    // Filled with a known value so that a write by a refused call would show.
    std::vector<Uint32> out(64 * 64, 0xdeadbeef);
    const PixelView view{picture->pixels, picture->pitch, picture->format->format, picture->w, picture->h};
    // The same pixels under another format's name, so the format is the only thing wrong with this
    // view.
    const PixelView rgb24{picture->pixels, picture->pitch, SDL_PIXELFORMAT_RGB24, picture->w, picture->h};
    // Each row breaks one rule for a 20 x 10 copy of a 37 x 23 picture: 30 + 10 = 40 runs past the
    // source's 37, 5 + 20 = 25 runs past the copy's 20, and a width of 0 leaves nothing to make.
    const struct {
        const char* what;
        PixelView from;
        SDL_Rect src, part;
    } refused[] = {
        {"a format it does not read", rgb24, {0, 0, 37, 23}, {0, 0, 10, 10}},
        {"a source past the picture", view, {30, 0, 10, 23}, {0, 0, 10, 10}},
        {"a part past the copy", view, {0, 0, 37, 23}, {5, 5, 20, 10}},
        {"an empty part", view, {0, 0, 37, 23}, {0, 0, 0, 10}},
    };
    for (auto& r : refused) {
        EXPECT_FALSE(ScaleNearest(r.from, r.src, 20, 10, SDL_FLIP_NONE, kPlain, r.part, out.data(), 64 * 4))
            << r.what;
        // Output starts at the first element, so its old value shows that the refusal came before
        // any pixel was placed there.
        EXPECT_EQ(out[0], 0xdeadbeefu) << r.what << ": nothing is written";
    }
}

} // namespace

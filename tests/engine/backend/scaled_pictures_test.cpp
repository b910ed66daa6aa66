// Copies of pictures at their shown size hold only what they must: a copy cut to the
// screen holds exactly those pixels of the whole copy, a cut whose picture moves is made
// whole from then on (not again every frame), and a plain rectangle stretched over the
// screen keeps a tile, laid over all of it without a gap.
#include "engine/render/quad_batch.h"
#include "engine/render/scaled_pictures.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

constexpr int kScreenW = 600, kScreenH = 300;

struct ScaledPicturesTest : ::testing::Test {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    SDL_Texture* picture = nullptr;

    // A 7 x 5 picture whose every pixel differs, half transparent on its right.
    ScaledPicturesTest() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<Uint8*>(s->pixels);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                Uint8* p = px + y * s->pitch + x * 4;
                p[0] = static_cast<Uint8>(30 * x), p[1] = static_cast<Uint8>(50 * y), p[2] = 90;
                p[3] = x < 4 ? 255 : 128;
            }
        picture = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
    }
    ~ScaledPicturesTest() override {
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(screen);
    }

    // The pixels of `made` (`rect` of it), row after row.
    std::vector<Uint32> Read(SDL_Texture* made, SDL_Rect rect) {
        std::vector<Uint32> out(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
        SDL_SetRenderTarget(renderer, made);
        SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, out.data(), rect.w * 4);
        SDL_SetRenderTarget(renderer, nullptr);
        return out;
    }
    static SDL_Point SizeOf(SDL_Texture* t) {
        SDL_Point size{0, 0};
        SDL_QueryTexture(t, nullptr, nullptr, &size.x, &size.y);
        return size;
    }
};

constexpr SDL_Rect kSrc{0, 0, 7, 5};
constexpr SDL_Color kTint{200, 180, 255, 230};

TEST_F(ScaledPicturesTest, ACutHoldsThePixelsOfTheWholeCopy) {
    const struct {
        SDL_Rect part;
        SDL_RendererFlip flip;
    } cases[] = {{{5, 3, 10, 9}, SDL_FLIP_NONE},
                 {{0, 0, 23, 1}, SDL_FLIP_NONE},
                 {{12, 8, 11, 9}, SDL_FLIP_HORIZONTAL}};
    for (auto& c : cases) {
        ScaledPictures wholes(renderer), cuts(renderer);
        SDL_Rect whole{0, 0, 23, 17}, part = c.part;
        SDL_Texture* all = wholes.Get(picture, kSrc, 23, 17, c.flip, kTint, whole);
        SDL_Texture* cut = cuts.Get(picture, kSrc, 23, 17, c.flip, kTint, part);
        ASSERT_TRUE(all && cut);
        EXPECT_EQ(SizeOf(cut).x, c.part.w);
        EXPECT_EQ(SizeOf(cut).y, c.part.h);
        EXPECT_EQ(Read(cut, {0, 0, c.part.w, c.part.h}), Read(all, c.part)) << c.part.x << "," << c.part.y;
    }
}

TEST_F(ScaledPicturesTest, ACutAskedForAnotherPartIsMadeWholeFromThenOn) {
    ScaledPictures copies(renderer);
    SDL_Rect first{5, 3, 10, 9}, second{6, 3, 10, 9}, third{7, 3, 10, 9};
    SDL_Texture* cut = copies.Get(picture, kSrc, 23, 17, SDL_FLIP_NONE, kTint, first);
    EXPECT_EQ(SizeOf(cut).x, 10);
    SDL_Texture* moved = copies.Get(picture, kSrc, 23, 17, SDL_FLIP_NONE, kTint, second);
    const SDL_Rect whole{0, 0, 23, 17};
    EXPECT_TRUE(SDL_RectEquals(&second, &whole));
    EXPECT_EQ(SizeOf(moved).x, 23);
    copies.Sweep();
    copies.Get(picture, kSrc, 23, 17, SDL_FLIP_NONE, kTint, third);
    copies.Sweep();
    EXPECT_EQ(copies.Get(picture, kSrc, 23, 17, SDL_FLIP_NONE, kTint, third), moved);
    EXPECT_EQ(copies.count(), 1);
    // Another picture at the same size is cut on its own.
    SDL_Rect other = first;
    SDL_Texture* clear =
        copies.Get(picture, kSrc, 23, 17, SDL_FLIP_NONE, SDL_Color{255, 255, 255, 255}, other);
    EXPECT_EQ(SizeOf(clear).x, 10);
}

// A plain rectangle (the white pixel tinted) far larger than a tile, drawn with its
// upper-left corner off the screen: every pixel it covers gets the one colour.
TEST_F(ScaledPicturesTest, APlainRectangleIsLaidFromATileWithoutAGap) {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, 0xFFFFFFFF);
    SDL_Texture* pixel = SDL_CreateTextureFromSurface(renderer, white);
    SDL_FreeSurface(white);
    SDL_SetTextureBlendMode(pixel, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 10, 200, 30, 255);
    SDL_RenderClear(renderer);
    ScaledPictures copies(renderer);
    QuadBatch batch(renderer, kScreenH, &copies);
    QuadSource source{pixel, {1, 1}, {0, 0, 1, 1}};
    DrawPlacement at;
    // From x -20 to 571, y 250 down to 10 from the top (world y 50 .. 290).
    batch.DrawQuad(source, {-20, 50, 591, 240}, at, Color{0.2f, 0.4f, 0.6f, 0.5f});
    SDL_RenderFlush(renderer);
    const Uint32* px = static_cast<const Uint32*>(screen->pixels);
    const Uint32 inside = px[100 * kScreenW + 100], outside = px[5 * kScreenW + 5];
    EXPECT_NE(inside, outside);
    int wrong = 0;
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x)
            wrong += px[y * kScreenW + x] != (x < 571 && y >= 10 && y < 250 ? inside : outside);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(copies.count(), 1);
    EXPECT_LE(copies.pixelCount(), 256 * 256);
    SDL_DestroyTexture(pixel);
}

} // namespace

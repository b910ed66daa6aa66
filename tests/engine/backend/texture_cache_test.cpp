// The picture cache: sizes from the file before the pixels are decoded, nothing decoded
// for a picture nobody means to draw until it is needed, the same alpha whether a decoding
// thread or the caller decoded it, only the alpha kept on the CPU once a picture is a
// texture (none for an opaque one), and a picture that cannot be decoded reported by its file.
#include "engine/render/texture_cache.h"
#include "harness/engine_harness.h"

#include <SDL_image.h>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kW = 4, kH = 2;

// A 4 x 2 picture whose alpha is 40 x (column + 1) on the top row and 255 on the bottom
// (255 everywhere when `opaque`).
void WritePicture(const std::filesystem::path& file, bool opaque = false) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Uint8* p = px + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 200;
            p[3] = y == 0 && !opaque ? static_cast<Uint8>(40 * (x + 1)) : 255;
        }
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

struct TextureCacheTest : ::testing::TestWithParam<int> {
    testing_support::EngineHarness h;
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);

    TextureCacheTest() { WritePicture(h.contentDir() / "Resources/Images/t.png"); }
    ~TextureCacheTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(screen);
    }
};

TEST_P(TextureCacheTest, SizeAlphaAndOneCopyWhateverThreadDecodes) {
    TextureCache cache(renderer, GetParam());
    EXPECT_EQ(cache.TextureSize("Images/t"), (Vector2{kW, kH}));
    EXPECT_EQ(cache.TextureSize("Images/none"), std::nullopt);
    cache.WillDraw("Images/t");
    cache.WillDraw("Images/none");
    // Pixels count from the lower-left corner: row 1 of the file is y = 0.
    const struct {
        Vector2 pixel;
        float alpha;
    } cases[] = {
        {{0, 1}, 40 / 255.0f}, {{3, 1.5f}, 160 / 255.0f}, {{2, 0}, 1.0f}, {{4, 0}, 0.0f}, {{-1, 1}, 0.0f}};
    for (auto& c : cases)
        EXPECT_FLOAT_EQ(cache.AlphaAt("Images/t", c.pixel).value_or(-1), c.alpha)
            << c.pixel.x << "," << c.pixel.y;
    ASSERT_NE(cache.Texture("Images/t"), nullptr);
    // The decoded pixels went into the texture: one byte of alpha a pixel is all that stays.
    EXPECT_EQ(cache.cpuBytes(), static_cast<size_t>(kW * kH));
    EXPECT_FLOAT_EQ(cache.AlphaAt("Images/t", {1, 1}).value_or(-1), 80 / 255.0f);
    EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}

TEST_P(TextureCacheTest, APictureThatCannotBeDecodedIsReportedByItsFileOnce) {
    // A PNG header that promises a picture, and no picture after it.
    const auto file = h.contentDir() / "Resources/Images/broken.png";
    std::ifstream good(h.contentDir() / "Resources/Images/t.png", std::ios::binary);
    std::string head(33, '\0');
    good.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(file, std::ios::binary) << head << "not a picture";
    TextureCache cache(renderer, GetParam());
    EXPECT_EQ(cache.TextureSize("Images/broken"), (Vector2{kW, kH}));
    EXPECT_EQ(cache.Texture("Images/broken"), nullptr);
    EXPECT_EQ(cache.AlphaAt("Images/broken", {0, 0}), std::nullopt);
    ASSERT_EQ(h.log().Count(LogLevel::Error), 1);
    EXPECT_NE(h.log().Lines().back().text.find(file.string()), std::string::npos)
        << h.log().Lines().back().text;
}

// A picture only sized (an inactive object's) holds nothing until a draw or a hit test
// needs it; then it is decoded on the spot, once.
TEST_P(TextureCacheTest, APictureNobodyDrawsIsDecodedOnlyWhenNeeded) {
    WritePicture(h.contentDir() / "Resources/Images/u.png");
    TextureCache cache(renderer, GetParam());
    EXPECT_EQ(cache.TextureSize("Images/t"), (Vector2{kW, kH}));
    EXPECT_EQ(cache.TextureSize("Images/u"), (Vector2{kW, kH}));
    EXPECT_EQ(cache.cpuBytes(), 0u);
    EXPECT_FLOAT_EQ(cache.AlphaAt("Images/t", {1, 1}).value_or(-1), 80 / 255.0f);
    EXPECT_GT(cache.cpuBytes(), static_cast<size_t>(kW * kH)); // its pixels wait for the texture
    ASSERT_NE(cache.Texture("Images/u"), nullptr);
    ASSERT_NE(cache.Texture("Images/t"), nullptr);
    EXPECT_EQ(cache.cpuBytes(), static_cast<size_t>(2 * kW * kH));
    EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}

// A picture opaque all over keeps no alpha: a hit test inside it passes, outside it not.
TEST_P(TextureCacheTest, AnOpaquePictureKeepsNoAlpha) {
    WritePicture(h.contentDir() / "Resources/Images/wall.png", true);
    TextureCache cache(renderer, GetParam());
    cache.WillDraw("Images/wall");
    ASSERT_NE(cache.Texture("Images/wall"), nullptr);
    EXPECT_EQ(cache.cpuBytes(), 0u);
    const struct {
        Vector2 pixel;
        float alpha;
    } cases[] = {{{0, 0}, 1.0f}, {{3.5f, 1.5f}, 1.0f}, {{4, 0}, 0.0f}, {{0, -1}, 0.0f}};
    for (auto& c : cases)
        EXPECT_FLOAT_EQ(cache.AlphaAt("Images/wall", c.pixel).value_or(-1), c.alpha)
            << c.pixel.x << "," << c.pixel.y;
}

// Location after location: a picture the scene before and the one now did not ask for lets
// its pixels go at the next scene's start, keeps its size, and comes back when asked again.
TEST_P(TextureCacheTest, APictureTwoScenesDidNotAskForLetsItsPixelsGo) {
    WritePicture(h.contentDir() / "Resources/Images/hud.png");
    TextureCache cache(renderer, GetParam());
    ASSERT_NE(cache.Texture("Images/t"), nullptr); // the first scene's
    ASSERT_NE(cache.Texture("Images/hud"), nullptr);
    const size_t both = cache.cpuBytes();
    EXPECT_EQ(both, static_cast<size_t>(2 * kW * kH));
    cache.StartBatch(); // the second scene shows the HUD alone
    ASSERT_NE(cache.Texture("Images/hud"), nullptr);
    EXPECT_EQ(cache.cpuBytes(), both) << "the scene just left keeps its pictures while the next builds";
    cache.StartBatch(); // the third
    cache.WillDraw("Images/hud");
    EXPECT_EQ(cache.cpuBytes(), static_cast<size_t>(kW * kH)) << "the first scene's picture is let go";
    EXPECT_EQ(cache.TextureSize("Images/t"), (Vector2{kW, kH}));
    EXPECT_FLOAT_EQ(cache.AlphaAt("Images/t", {0, 1}).value_or(-1), 40 / 255.0f);
    EXPECT_NE(cache.Texture("Images/t"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(DecodingThreads, TextureCacheTest, ::testing::Values(0, 2));

// Without a renderer (hit tests only) nothing but the alpha is kept from the start.
TEST(TextureCacheWithoutRenderer, KeepsOnlyTheAlpha) {
    testing_support::EngineHarness h;
    WritePicture(h.contentDir() / "Resources/Images/t.png");
    TextureCache cache(nullptr, 1);
    EXPECT_FLOAT_EQ(cache.AlphaAt("Images/t", {0, 0}).value_or(-1), 1.0f);
    EXPECT_EQ(cache.Texture("Images/t"), nullptr);
    EXPECT_EQ(cache.cpuBytes(), static_cast<size_t>(kW * kH));
}

} // namespace

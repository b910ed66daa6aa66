// The decoding threads' order: pictures queued after a new batch starts (a new scene's) go
// before what earlier batches left, in the order they were queued; whatever the order, each
// ticket gives its own picture.
#include "engine/render/picture_decoder.h"
#include "harness/engine_harness.h"

#include <SDL_image.h>
#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A picture of `side` x `side` whose first pixel's red says which it is; noise elsewhere, so
// that it takes the worker a while.
std::filesystem::path WritePicture(const std::filesystem::path& dir, int index, int side) {
    std::filesystem::create_directories(dir);
    auto file = dir / ("p" + std::to_string(index) + ".png");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    Uint32 noise = 2463534242u + static_cast<Uint32>(index);
    for (int i = 0; i < side * side; ++i) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        px[i] = noise | 0xff000000u;
    }
    static_cast<Uint8*>(s->pixels)[0] = static_cast<Uint8>(index);
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return file;
}

TEST(PictureDecoder, ANewBatchGoesBeforeWhatEarlierBatchesLeft) {
    testing_support::EngineHarness h;
    const auto dir = h.contentDir() / "pictures";
    constexpr int kOld = 24, kNew = 3;
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < kOld + kNew; ++i)
        files.push_back(WritePicture(dir, i, 384));

    PictureDecoder decoder(1);
    std::vector<PictureDecoder::Ticket> tickets;
    for (int i = 0; i < kOld; ++i)
        tickets.push_back(decoder.Queue(files[static_cast<size_t>(i)]));
    decoder.StartBatch();
    for (int i = kOld; i < kOld + kNew; ++i)
        tickets.push_back(decoder.Queue(files[static_cast<size_t>(i)]));

    // The worker may have started some at any moment; what waits is what is left of the new
    // batch, in order, then what is left of the old one, in order.
    std::vector<int> waiting;
    for (auto& file : decoder.Pending())
        waiting.push_back(static_cast<int>(std::find(files.begin(), files.end(), file) - files.begin()));
    const auto firstOld = std::find_if(waiting.begin(), waiting.end(), [](int i) { return i < kOld; });
    ASSERT_NE(firstOld, waiting.end()) << "the worker got through the old batch already";
    EXPECT_TRUE(std::all_of(firstOld, waiting.end(), [](int i) { return i < kOld; }))
        << "a new picture after an old one";
    EXPECT_TRUE(std::is_sorted(waiting.begin(), firstOld));
    EXPECT_TRUE(std::is_sorted(firstOld, waiting.end()));

    for (int i = 0; i < kOld + kNew; ++i) {
        DecodedPicture picture = decoder.Take(tickets[static_cast<size_t>(i)]);
        ASSERT_TRUE(picture.surface) << picture.error;
        EXPECT_EQ(static_cast<Uint8*>(picture.surface->pixels)[0], i);
        SDL_FreeSurface(picture.surface);
    }
}

// While the worker is busy with a large picture, the thread that waits for it decodes the
// small ones no worker has started, so when the large one is there nothing is left waiting.
TEST(PictureDecoder, WhoWaitsForABusyWorkerDecodesWhatNobodyStarted) {
    testing_support::EngineHarness h;
    const auto dir = h.contentDir() / "pictures";
    constexpr int kSmall = 16;
    std::vector<std::filesystem::path> files{WritePicture(dir, 0, 2048)};
    for (int i = 1; i <= kSmall; ++i)
        files.push_back(WritePicture(dir, i, 48));

    PictureDecoder decoder(1);
    std::vector<PictureDecoder::Ticket> tickets;
    for (auto& file : files)
        tickets.push_back(decoder.Queue(file));
    // Once the worker has started the large one (it leaves the waiting list)...
    for (int spin = 0; spin < 5000 && !decoder.Pending().empty() && decoder.Pending().front() == files[0];
         ++spin)
        SDL_Delay(1);
    ASSERT_TRUE(decoder.Pending().empty() || decoder.Pending().front() != files[0]);
    DecodedPicture large = decoder.Take(tickets[0]);
    ASSERT_TRUE(large.surface) << large.error;
    EXPECT_EQ(static_cast<Uint8*>(large.surface->pixels)[0], 0);
    SDL_FreeSurface(large.surface);
    EXPECT_TRUE(decoder.Pending().empty()) << decoder.Pending().size() << " small pictures still wait";
    for (int i = 1; i <= kSmall; ++i) {
        DecodedPicture picture = decoder.Take(tickets[static_cast<size_t>(i)]);
        ASSERT_TRUE(picture.surface) << picture.error;
        EXPECT_EQ(static_cast<Uint8*>(picture.surface->pixels)[0], i);
        SDL_FreeSurface(picture.surface);
    }
}

} // namespace

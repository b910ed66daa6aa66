// The comparison of two frames' commands: what stays in the same order is clean; a command
// that moved, changed, came or went dirties its pixels, the old place and the new; a change
// of screen size or background, or an invalidation, redraws the whole screen; the
// rectangles handed out never overlap and stay on the screen.
#include "engine/render/dirty_regions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Checks DirtyRegions::Update, which keeps the commands of one call and compares them with those
// of the next. Each test therefore feeds a first frame as the baseline, whose result is the whole
// screen, and judges the rectangles returned for a later one. Small scenes are compared as text, a
// crowded one by its invariants, and two distant changes by their summed area.
constexpr int kW = 200, kH = 100;

// The key stands for what a command draws: the same bounds under another key count as a change in
// place.
DrawnItem Item(int x, int y, int w, int h, std::uint64_t key) {
    return {{x, y, w, h}, key};
}

const std::vector<DrawnItem> kScene = {Item(0, 0, kW, kH, 1), Item(10, 10, 20, 20, 2),
                                       Item(100, 50, 30, 30, 3), Item(150, 5, 10, 10, 4)};

// The order of the rectangles is part of the text, so an expected string fixes it too: the command
// that moves off the edge lists its new place before its old one.
std::string Show(const std::vector<PixelRect>& rects) {
    std::string s;
    for (const auto& r : rects)
        s += "[" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
             std::to_string(r.h) + "]";
    return s;
}

// The sum equals the pixels covered only while the rectangles do not overlap.
long long Area(const std::vector<PixelRect>& rects) {
    long long a = 0;
    for (const auto& r : rects)
        a += r.area();
    return a;
}

TEST(DirtyRegions, TheFirstFrameAndEveryChangeOfScreenOrBackgroundRedrawTheWholeScreen) {
    DirtyRegions regions;
    EXPECT_EQ(Show(regions.Update(kScene, kW, kH, 0)), "[0,0 200x100]") << "the first frame";
    // The order of these calls matters, as each one is compared with the call before it: this one
    // is clean only because the previous call stored the same scene, size and background.
    EXPECT_EQ(Show(regions.Update(kScene, kW, kH, 0)), "") << "nothing changed";
    EXPECT_EQ(Show(regions.Update(kScene, kW, kH, 0xff)), "[0,0 200x100]") << "another background";
    EXPECT_EQ(Show(regions.Update(kScene, kW + 1, kH, 0xff)), "[0,0 201x100]") << "another size";
    regions.Invalidate();
    EXPECT_EQ(Show(regions.Update(kScene, kW + 1, kH, 0xff)), "[0,0 201x100]") << "invalidated";
}

TEST(DirtyRegions, OnlyThePixelsOfCommandsThatChangedCameOrWentAreDirty) {
    const DrawnItem moved = Item(40, 10, 20, 20, 2), recoloured = Item(100, 50, 30, 30, 33);
    // In the first row the square moves from x 10..30 to 40..60, and the join 10..60 gives 50x20,
    // taking in the ten clean columns between. In the swap row only one of the two commands is
    // dirty, since the other still follows the backdrop and precedes the last command in the same
    // order.
    const struct {
        const char* what;
        std::vector<DrawnItem> next;
        const char* want;
    } cases[] = {
        {"moved: the old place and the new (close, so joined)",
         {kScene[0], moved, kScene[2], kScene[3]},
         "[10,10 50x20]"},
        {"changed in place", {kScene[0], kScene[1], recoloured, kScene[3]}, "[100,50 30x30]"},
        {"gone", {kScene[0], kScene[1], kScene[3]}, "[100,50 30x30]"},
        {"new at the end",
         {kScene[0], kScene[1], kScene[2], kScene[3], Item(5, 60, 10, 10, 9)},
         "[5,60 10x10]"},
        {"new in the middle",
         {kScene[0], kScene[1], Item(5, 60, 10, 10, 9), kScene[2], kScene[3]},
         "[5,60 10x10]"},
        {"two swapped in the order", {kScene[0], kScene[2], kScene[1], kScene[3]}, "[10,10 20x20]"},
        {"partly off the screen: cut to it",
         {kScene[0], kScene[1], kScene[2], Item(190, 90, 50, 50, 4)},
         "[190,90 10x10][150,5 10x10]"},
        {"empty commands change nothing",
         {kScene[0], kScene[1], Item(0, 0, 0, 0, 7), kScene[2], kScene[3]},
         ""},
    };
    for (const auto& c : cases) {
        // A new object for each row keeps kScene as the baseline; a shared one would compare a row
        // with the row before it.
        DirtyRegions regions;
        regions.Update(kScene, kW, kH, 0);
        EXPECT_EQ(Show(regions.Update(c.next, kW, kH, 0)), c.want) << c.what;
    }
}

TEST(DirtyRegions, RectanglesNeverOverlapAndFarOnesStayApart) {
    std::vector<DrawnItem> before, after;
    for (int i = 0; i < 60; ++i) {
        before.push_back(Item((i * 37) % 190, (i * 53) % 90, 8 + i % 5, 6 + i % 7, 100 + i));
        // Bounds stay as they were and only every third command, from 0 on, gets a new key, so 20
        // of the 60 change in place.
        after.push_back(Item((i * 37) % 190, (i * 53) % 90, 8 + i % 5, 6 + i % 7, i % 3 ? 100 + i : 500 + i));
    }
    DirtyRegions regions;
    regions.Update(before, kW, kH, 0);
    const auto rects = regions.Update(after, kW, kH, 0);
    ASSERT_FALSE(rects.empty());
    EXPECT_LE(rects.size(), DirtyRegions::kMaxRects);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // A rectangle equal to its own intersection with the screen lies wholly on it.
        EXPECT_TRUE(Intersection(rects[i], {0, 0, kW, kH}) == rects[i]) << Show(rects);
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << Show(rects);
    }
    // Every changed command lies inside some rectangle.
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i]) continue;
        long long covered = 0;
        for (const auto& r : rects)
            covered += Intersection(r, after[i].bounds).area();
        // As no two rectangles overlap, no pixel is counted twice, so equal areas mean the command
        // is fully covered even when several rectangles share it.
        EXPECT_EQ(covered, after[i].bounds.area()) << i;
    }

    DirtyRegions apart;
    const std::vector<DrawnItem> two = {Item(0, 0, 10, 10, 1), Item(180, 80, 10, 10, 2)};
    apart.Update(two, kW, kH, 0);
    const std::vector<DrawnItem> bothChanged = {Item(0, 0, 10, 10, 3), Item(180, 80, 10, 10, 4)};
    // Two 10x10 squares make 200 pixels; a single rectangle around both would be 190x90, or 17100.
    EXPECT_EQ(Area(apart.Update(bothChanged, kW, kH, 0)), 200) << "two corners are not one screen";
}

} // namespace

#pragma once
// Where a frame differs from the last one. Each drawing command of a frame is summed up as
// the pixels it may touch (its bounds, already cut to its clip and the screen) and a key of
// everything that decides those pixels. Commands that appear in both frames in the same
// order draw the same pixels the same way; the pixels touched by any other command, of the
// last frame (now gone) or of this one (new), are dirty. Redrawing the dirty rectangles
// from the background up gives the frame a full redraw would.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Pixels from the upper-left corner of the screen, as SDL counts them.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(w) * h; }
    bool operator==(const PixelRect&) const = default;
};

PixelRect Intersection(PixelRect a, PixelRect b);
PixelRect Union(PixelRect a, PixelRect b); // the smallest rectangle holding both
bool Overlap(PixelRect a, PixelRect b);

// One drawing command as the comparison sees it.
struct DrawnItem {
    PixelRect bounds;
    std::uint64_t key = 0;
    bool operator==(const DrawnItem&) const = default;
};

class DirtyRegions {
public:
    // Compares `items` (this frame's, in draw order) with the last frame's and keeps them for
    // the next. The rectangles to redraw, inside the screen and not overlapping: the whole
    // screen for the first frame, after Invalidate, or when the size or the background changed.
    const std::vector<PixelRect>& Update(std::span<const DrawnItem> items, int width, int height,
                                         std::uint32_t background);
    // The next Update redraws everything (the pixels kept were lost or changed elsewhere).
    void Invalidate() { valid_ = false; }
    const std::vector<PixelRect>& rects() const { return rects_; }
    // Rectangles are joined when they overlap or when the joint one wastes at most this many
    // pixels; more than kMaxRects become their bounding rectangle.
    static constexpr long long kJoinSlack = 32 * 32;
    static constexpr std::size_t kMaxRects = 24;

private:
    void MarkChanged(std::span<const DrawnItem> items);
    void Add(PixelRect r);
    void Join();

    std::vector<DrawnItem> last_;
    std::vector<PixelRect> rects_;
    std::vector<bool> matched_; // scratch: which of the last frame's items met a twin
    PixelRect screen_;
    std::uint32_t background_ = 0;
    bool valid_ = false;
};

} // namespace engine

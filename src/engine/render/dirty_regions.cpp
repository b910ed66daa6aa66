/*
 * Finds which pixels differ between two frames by comparing their lists of items. Update takes the
 * whole screen or else runs MarkChanged, which collects the bounds of unmatched items, and then
 * Join, which merges them. The new items are stored either way, so the caller has to redraw what
 * each call returns: the next call takes those pixels as drawn.
 */
#include "engine/render/dirty_regions.h"

#include <algorithm>

namespace engine {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// One number for an item's key and bounds, to sort the last frame's items by.
std::uint64_t Fingerprint(const DrawnItem& item) {
    std::uint64_t h = Mix(item.key, static_cast<std::uint32_t>(item.bounds.x));
    h = Mix(h, static_cast<std::uint32_t>(item.bounds.y));
    h = Mix(h, static_cast<std::uint32_t>(item.bounds.w));
    return Mix(h, static_cast<std::uint32_t>(item.bounds.h));
}

} // namespace

PixelRect Intersection(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that merely touch share no pixel: x from 0 to 10 and from 10 to 20 give the empty
    // one.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Union(PixelRect a, PixelRect b) {
    // An empty rectangle must not stretch the result to its corner; Join relies on this when it
    // starts from a default one.
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(PixelRect a, PixelRect b) {
    return !Intersection(a, b).empty();
}

const std::vector<PixelRect>& DirtyRegions::Update(std::span<const DrawnItem> items, int width, int height,
                                                   std::uint32_t background) {
    rects_.clear();
    const PixelRect screen{0, 0, width, height};
    if (!valid_ || !(screen == screen_) || background != background_) {
        screen_ = screen;
        background_ = background;
        valid_ = true;
        if (!screen.empty()) rects_.push_back(screen);
    } else {
        MarkChanged(items);
        Join();
    }
    last_.assign(items.begin(), items.end());
    return rects_;
}

// The items both frames have in the same order stay clean: the common start and end first,
// then, in between, each new item takes the earliest twin after the last one taken.
void DirtyRegions::MarkChanged(std::span<const DrawnItem> items) {
    std::size_t head = 0;
    while (head < items.size() && head < last_.size() && items[head] == last_[head])
        ++head;
    std::size_t tail = 0;
    // The tail stops where the head ended, so no item is counted twice: from A A to A the head
    // takes one, the tail none, and the second old A is left as gone.
    while (tail < items.size() - head && tail < last_.size() - head &&
           items[items.size() - 1 - tail] == last_[last_.size() - 1 - tail])
        ++tail;
    const std::size_t oldEnd = last_.size() - tail, newEnd = items.size() - tail;
    // No old item is left in between, so what remains is purely new and needs no matching.
    if (head == oldEnd) {
        for (std::size_t i = head; i < newEnd; ++i)
            Add(items[i].bounds);
        return;
    }
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byPrint;
    byPrint.reserve(oldEnd - head);
    for (std::size_t i = head; i < oldEnd; ++i)
        byPrint.emplace_back(Fingerprint(last_[i]), static_cast<std::uint32_t>(i));
    std::sort(byPrint.begin(), byPrint.end());
    matched_.assign(last_.size(), false);
    std::size_t next = head; // the first old index still free to take
    for (std::size_t i = head; i < newEnd; ++i) {
        const auto print = Fingerprint(items[i]);
        // Pairs sort by fingerprint and then index, so this search lands on the earliest twin at
        // or after `next`.
        auto it = std::lower_bound(byPrint.begin(), byPrint.end(),
                                   std::pair{print, static_cast<std::uint32_t>(next)});
        // Fingerprints can collide, so the items themselves decide; a collision can only cost a
        // redraw. From A B to B A, B takes index 1, A at 0 is then behind `next`, and A's bounds
        // become dirty while B stays clean.
        if (it != byPrint.end() && it->first == print && last_[it->second] == items[i]) {
            matched_[it->second] = true;
            next = it->second + 1;
            continue;
        }
        Add(items[i].bounds);
    }
    for (std::size_t i = head; i < oldEnd; ++i)
        if (!matched_[i]) Add(last_[i].bounds);
}

void DirtyRegions::Add(PixelRect r) {
    r = Intersection(r, screen_);
    if (!r.empty()) rects_.push_back(r);
}

// Overlapping rectangles become one (so no pixel is drawn twice), and so do close ones
// where one rectangle costs little more than two.
void DirtyRegions::Join() {
    bool joined = true;
    while (joined) {
        joined = false;
        // The scan restarts after each merge, because the grown rectangle may now reach ones
        // already passed.
        for (std::size_t i = 0; i < rects_.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                const PixelRect u = Union(rects_[i], rects_[j]);
                // Two 10 by 10 squares 5 apart join, as 250 is within 200 + 1024. Two of 100 by
                // 100 set 50 apart stay separate, as 25000 exceeds 20000 + 1024.
                if (!Overlap(rects_[i], rects_[j]) &&
                    u.area() > rects_[i].area() + rects_[j].area() + kJoinSlack)
                    continue;
                rects_[i] = u;
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                break;
            }
        }
    }
    if (rects_.size() <= kMaxRects) return;
    PixelRect all;
    for (const PixelRect& r : rects_)
        all = Union(all, r);
    rects_.assign(1, all);
}

} // namespace engine

/*
 * Builds a frame's drawing as one command sequence. Fans share one point array and hold an index
 * range into it, not a pointer, so the array may reallocate as later fans append.
 */
#include "engine/graphics/draw_list.h"

namespace engine {

void DrawList::Clear() {
    commands_.clear();
    points_.clear();
    graphics_ = 0;
}

void DrawList::AddFan(const QuadCommand& quad, std::span<const Vector2> unitPolygon) {
    if (unitPolygon.size() < 3) return;
    FanCommand fan{quad, static_cast<std::uint32_t>(points_.size()),
                   static_cast<std::uint32_t>(unitPolygon.size())};
    points_.insert(points_.end(), unitPolygon.begin(), unitPolygon.end());
    commands_.emplace_back(fan);
}

std::span<const Vector2> DrawList::FanPoints(const FanCommand& fan) const {
    // A range reaching past the stored points, as just after Clear, gives an empty span.
    if (fan.firstPoint + fan.pointCount > points_.size()) return {};
    return {points_.data() + fan.firstPoint, fan.pointCount};
}

} // namespace engine

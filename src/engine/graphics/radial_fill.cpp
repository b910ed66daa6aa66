#include "engine/graphics/radial_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Where a ray from `from` (inside the unit square) at `degrees` leaves the square.
Vector2 Exit(Vector2 from, float degrees) {
    const Vector2 d{std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -from.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -from.y / d.y);
    return from + d * t;
}

struct Sweep {
    Vector2 centre;
    float start; // degrees, counter-clockwise from +x
    float range; // degrees swept when full
};

// The centre and the starting direction of each fill kind, for a clockwise fill.
Sweep SweepOf(FillMethod method, int origin) {
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        static constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float diagonal[4] = {45, -45, -135, 135};
        return {corners[origin], diagonal[origin] + 45, 90};
    }
    if (method == FillMethod::Radial180) {
        static constexpr Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float inward[4] = {90, 0, -90, 180};
        return {edges[origin], inward[origin] + 90, 180};
    }
    static constexpr float starts[4] = {-90, 0, 90, 180};
    return {{0.5f, 0.5f}, starts[origin], 360};
}

} // namespace

std::vector<Vector2> RadialFillPolygon(FillMethod method, int origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return {};
    const Sweep s = SweepOf(method, origin);
    // Counter-clockwise fills start from the other side of the same origin.
    const float start = clockwise || s.range == 360 ? s.start : s.start - s.range;
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = s.range * amount;
    // Between corners the edge is straight: the corners the sweep passes are all it needs.
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 c : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d = c - s.centre;
        if (d.Length() < 1e-5f) continue;
        float along = dir * (std::atan2(d.y, d.x) / kDegrees - start);
        along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
        if (along > 1e-3f && along < sweep - 1e-3f) corners.emplace_back(along, c);
    }
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Vector2> points{s.centre, Exit(s.centre, start)};
    for (auto& [along, c] : corners)
        points.push_back(c);
    points.push_back(Exit(s.centre, start + dir * sweep));
    return points;
}

} // namespace engine

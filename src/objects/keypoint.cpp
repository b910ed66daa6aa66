#include "objects/keypoint.h"

#include "engine/io/xml.h"

#include <cmath>

namespace game {

namespace {
std::string Num(float v) {
    return engine::xml::InvariantNumberText(v);
}
} // namespace

int Keypoint::Steps(int frameRate) const {
    // In single precision, as authors expect: 0.2 s is 9 steps, not 10.
    const float steps = std::ceil(deltaTime * static_cast<float>(frameRate));
    // Zero seconds is one step; a keypoint whose end lies before the running total has
    // fewer than none and finishes at once. A duration past counting (dt="1e30") is held at
    // the longest a step count may be, about nine months of steps.
    constexpr float longest = static_cast<float>(kMostSteps);
    if (steps >= longest) return kMostSteps;
    if (steps <= -longest) return -kMostSteps;
    return steps == 0 ? 1 : static_cast<int>(steps);
}

std::string Keypoint::Describe() const {
    return "deltaTime: " + Num(deltaTime) + "; scale: " + Num(scale) + "; alpha:" + Num(alpha) + "; pos: (" +
           Num(pos.x) + ", " + Num(pos.y) + ", " + Num(pos.z) +
           "); isDeltaDistanceX: " + std::to_string(isDeltaDistanceX) +
           "; isDeltaDistanceY: " + std::to_string(isDeltaDistanceY) +
           "; isFixed: " + (isFixed ? "True" : "False") + "; order: " + std::to_string(order) +
           "; rotate: " + Num(rotate) + "; image: " + image + "; sound: " + sound +
           "; isLoopSound: " + (isLoopSound ? "True" : "False") + "; soundVolume: " + Num(soundVolume);
}

} // namespace game

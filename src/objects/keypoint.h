#pragma once
// One step of a keypoint animation: how long it lasts and where it takes the object (scale,
// opacity, position, turn), the picture it swaps in and the sound it starts. -1 in scale,
// alpha or every coordinate of pos means "leave as it is".
#include "engine/base/math_types.h"

#include <cstdint>
#include <string>

namespace game {

struct Keypoint {
    float deltaTime = 0;
    float scale = -1;
    float alpha = -1;
    engine::Vector3 pos{-1, -1, -1};
    std::int32_t isDeltaDistanceX = 0;
    std::int32_t isDeltaDistanceY = 0;
    // A timed keypoint that interpolates; false for wait points and timed pauses.
    bool isFixed = false;
    // 1-based number among the keypoints given with `time`; 0 otherwise.
    std::int32_t order = 0;
    float rotate = 0;
    std::string image;
    // "stop" stops the animation's sound channel.
    std::string sound;
    bool isLoopSound = false;
    float soundVolume = 1;

    bool MovesNowhere() const { return pos.x == -1 && pos.y == -1 && pos.z == -1; }
    // pos (0, 0, 0) on the first keypoint: the object keeps the place it has.
    bool KeepsPlace() const { return pos.x == 0 && pos.y == 0 && pos.z == 0; }
    // Steps the keypoint takes at `frameRate` steps a second: ceil(deltaTime x frameRate), 1
    // for no time, 0 or fewer for a negative duration, never more than kMostSteps either way.
    int Steps(int frameRate) const;
    static constexpr int kMostSteps = 1 << 30;
    // "deltaTime: 0.5; scale: -1; alpha:1; pos: (...)" and so on through every field.
    std::string Describe() const;
};

} // namespace game

#pragma once
// Easing curves for tweens: linear and the usual quad, cubic, sine, back, elastic and
// bounce curves, each in, out and in-out.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for `t` in [0, 1]: 0 at 0 and 1 at 1; back and elastic overshoot between.
float EaseValue(Ease ease, float t);
// The curve named "OutQuad", "InOutBounce", ... (as scene files write them); nullopt when unknown.
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace engine

/*
 * Maps linear progress to eased progress. EaseValue clamps its input and picks a formula, written
 * in place or taken from a helper. Several curves are derived from others by mirroring or through
 * InOut, so a change to one helper can alter more than one curve. EaseFromName finds the enum
 * value for a name.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back curves swing past their ends: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1, because n is d squared. At t = 1 / 2.75 the first gives 1, and
// the second, centred on 1.5 / 2.75, gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The formula gives about -0.0005 at 0, so the ends are returned directly.
    if (t <= 0 || t >= 1) return t;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// Builds the in-out form of a curve from its in form.
template <class F> float InOut(F in, float t) {
    // The second half is the first turned about the middle. With x * x, t = 0.25 gives 0.125 and t
    // = 0.75 gives 1 - 0.125 = 0.875. The halves join at 0.5 only if in(1) is 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}

float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

} // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return InOut([](float x) { return x * x; }, t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return InOut([](float x) { return x * x * x; }, t);
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1 - InBack(1 - t);
    case Ease::InOutBack:
        return InOut(InBack, t);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return InOut(InElastic, t);
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(InBounce, t);
    }
    // Reached for a value that is no enumerator; it then acts as linear.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // A new curve needs an entry here and a case above. The array size must match the entries: a
    // spare slot would map the empty name to Linear.
    static constexpr std::array<std::pair<std::string_view, Ease>, 19> names{{
        {"Linear", Ease::Linear},           {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},         {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic},         {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic},   {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
        {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    }};
    for (auto& [n, e] : names)
        if (n == name) return e;
    return std::nullopt;
}

} // namespace engine

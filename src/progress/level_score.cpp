/*
 * Turns points or seconds into a score and one to three stars. Neither way of scoring keeps state,
 * and one star is the least a finish gives.
 */
#include "progress/level_score.h"

#include "app/game_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

// Clamped before the cast, because casting a float outside the int range is undefined; NaN passes
// through a clamp, so it is handled first.
std::int32_t LevelScore::Truncate(float value) {
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(static_cast<double>(value));
    const double low = std::numeric_limits<std::int32_t>::min();
    const double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(whole, low, high));
}

LevelScoreResult LevelScore::ByPoints(float points, float timeSpend, float baseScore, float baseTime) {
    LevelScoreResult r;
    const float total = timeSpend + baseTime;
    // A base time of 20 and 60 seconds played give 200000 / 80 = 2500.
    r.timeBonus = total > 0 ? baseTime * 10000.0f / total : 0.0f;
    r.sceneScore = r.timeBonus + points;
    r.score = Truncate(r.sceneScore);
    const double m = GameSettings::scoreStarsMultiplier;
    const double scene = r.sceneScore;
    if (scene > baseScore * 2.75 * m)
        r.stars = 3;
    else if (scene > baseScore * 1.4 * m)
        r.stars = 2;
    return r;
}

LevelScoreResult LevelScore::ByTime(float seconds, float baseScore, float baseTime) {
    LevelScoreResult r;
    const float t = std::max(5.0f, seconds);
    r.sceneScore = baseTime > t ? baseTime / t * baseScore : baseScore;
    r.score = Truncate(r.sceneScore);
    const double time = t;
    if (baseTime * 0.33 > time)
        r.stars = 3;
    else if (baseTime * 0.5 > time)
        r.stars = 2;
    return r;
}

} // namespace game

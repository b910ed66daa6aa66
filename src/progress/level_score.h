#pragma once
// The score and stars of a finished location, from its registry numbers. Two ways to score:
// by points (the points collected plus a bonus that shrinks the longer the search took) and
// by time (the puzzle: the faster, the more). Stars compare in double precision, as stored
// results of earlier builds were computed.
#include <cstdint>

namespace game {

struct LevelScoreResult {
    // What the player scored before truncation (points scoring: time bonus + points).
    float sceneScore = 0;
    // Points scoring only: the bonus for the time played.
    float timeBonus = 0;
    // The score the end screen shows.
    std::int32_t score = 0;
    int stars = 1;
};

class LevelScore {
public:
    // Points scoring: timeBonus = baseTime x 10000 / (timeSpend + baseTime); 3 stars above
    // baseScore x 2.75 x scoreStarsMultiplier, 2 above baseScore x 1.4 x the multiplier.
    // A location without a time base (timeSpend + baseTime not above 0) gets no bonus.
    static LevelScoreResult ByPoints(float points, float timeSpend, float baseScore, float baseTime);
    // Time scoring: t = max(5, seconds); baseTime / t x baseScore while faster than baseTime,
    // else baseScore; 3 stars under a third of baseTime (0.33), 2 under half of it.
    static LevelScoreResult ByTime(float seconds, float baseScore, float baseTime);
    // The whole part of a score, kept inside the range of a stored int.
    static std::int32_t Truncate(float value);
};

} // namespace game

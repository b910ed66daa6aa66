// The two scorings of a finished location: points plus a time bonus, or the seconds a
// time-scored location took, with the stars each gives.
#include "progress/level_score.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using game::LevelScore;

struct PointsCase {
    const char* what;
    float points, timeSpend;
    int score, stars;
};

TEST(LevelScoreTest, PointsScoringAddsABonusThatShrinksWithTheTimePlayed) {
    // Base score 10000 and base time 300: 2 stars above 11200, 3 above 22000.
    const PointsCase cases[] = {
        {"5000 points in 120 s: 300 x 10000 / 420 + 5000", 5000, 120, 12142, 2},
        {"no points in 60 s: 300 x 10000 / 360 stays below 11200", 0, 60, 8333, 1},
        {"no time at all: the whole bonus", 0, 0, 10000, 1},
        {"a fast, rich play", 15000, 10, 24677, 3},
        {"half the bonus after the base time", 1300, 300, 6300, 1},
    };
    for (const auto& c : cases) {
        auto r = LevelScore::ByPoints(c.points, c.timeSpend, 10000, 300);
        EXPECT_EQ(r.score, c.score) << c.what;
        EXPECT_EQ(r.stars, c.stars) << c.what;
        EXPECT_FLOAT_EQ(r.timeBonus, 300.0f * 10000.0f / (c.timeSpend + 300.0f)) << c.what;
    }
}

TEST(LevelScoreTest, StarLinesAreStrictAndCompareInDoublePrecision) {
    // The score must pass the line: exactly 11200 (or 22000) is not enough.
    EXPECT_EQ(LevelScore::ByPoints(11200 - 5000, 300, 10000, 300).stars, 1);
    EXPECT_EQ(LevelScore::ByPoints(11201 - 5000, 300, 10000, 300).stars, 2);
    EXPECT_EQ(LevelScore::ByPoints(22000 - 5000, 300, 10000, 300).stars, 2);
    EXPECT_EQ(LevelScore::ByPoints(22001 - 5000, 300, 10000, 300).stars, 3);
    // Base score 47: the two-star line is 52.6399956 in single precision but 52.6400008 in
    // double; a score between them (no time base, so no bonus) keeps one star.
    EXPECT_EQ(LevelScore::ByPoints(52.63999939f, 1, 47, 0).stars, 1);
    EXPECT_EQ(LevelScore::ByPoints(52.64001f, 1, 47, 0).stars, 2);
}

TEST(LevelScoreTest, ALocationWithoutATimeBaseGetsNoBonus) {
    auto r = LevelScore::ByPoints(700, 0, -1, -1);
    EXPECT_EQ(r.timeBonus, 0);
    EXPECT_EQ(r.score, 700);
}

struct TimeCase {
    float seconds;
    int score, stars;
};

TEST(LevelScoreTest, TimeScoringRewardsSpeedWithAFloorOfFiveSeconds) {
    // Base time 300, base score 10000: 3 stars under 99 s, 2 under 150 s.
    const TimeCase cases[] = {
        {80, 37500, 3},                  // 300 / 80 x 10000
        {120, 25000, 2},                 // 99 is not above 120, 150 is
        {200, 15000, 1}, {2, 600000, 3}, // counted as 5 s
        {300, 10000, 1},                 // not faster than the base time: the base score
        {450, 10000, 1},
    };
    for (const auto& c : cases) {
        auto r = LevelScore::ByTime(c.seconds, 10000, 300);
        EXPECT_EQ(r.score, c.score) << c.seconds << " s";
        EXPECT_EQ(r.stars, c.stars) << c.seconds << " s";
    }
}

TEST(LevelScoreTest, TruncationStaysInsideAStoredInt) {
    EXPECT_EQ(LevelScore::Truncate(12142.86f), 12142);
    EXPECT_EQ(LevelScore::Truncate(-3.7f), -3);
    EXPECT_EQ(LevelScore::Truncate(1e12f), 2147483647);
    EXPECT_EQ(LevelScore::Truncate(std::numeric_limits<float>::quiet_NaN()), 0);
}

} // namespace

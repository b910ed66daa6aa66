// The puzzle's clock: counting up and down, the red zero of a countdown, the in-time award.
#include "objects/puzzle_clock.h"

#include <gtest/gtest.h>

namespace {

using game::PuzzleClock;

PuzzleClock Played(bool countdown, int limit, float seconds, float dt = 0.1f) {
    PuzzleClock clock;
    // Set for both directions, since a clock that counts up gets its limit from nowhere else here.
    clock.time = limit;
    if (countdown) clock.StartCountdown(limit);
    for (float t = 0; t + dt / 2 < seconds; t += dt)
        clock.Tick(dt);
    return clock;
}

TEST(PuzzleClock, TheAwardNeedsTimeLeftOnACountdownOrLessThanTheLimitCountingUp) {
    struct Case {
        const char* what;
        bool countdown;
        int limit;
        float played;
        bool inTime;
    };
    const Case cases[] = {
        {"countdown with 0:00.4 left", true, 10, 9.6f, true},
        {"countdown with a minute left", true, 120, 60, true},
        {"countdown run out", true, 10, 12, false},
        {"counting up, under the limit", false, 10, 9.5f, true},
        {"counting up, exactly at the limit", false, 10, 10, false},
        {"counting up, over the limit", false, 10, 11, false},
        {"counting up without a limit", false, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole seconds are stepped exactly, so "at the limit" is the limit.
        const PuzzleClock clock = Played(c.countdown, c.limit, c.played, c.countdown ? 0.1f : 0.5f);
        EXPECT_EQ(clock.FinishedInTime(), c.inTime);
    }
}

TEST(PuzzleClock, CountsMinutesBothWays) {
    PuzzleClock up = Played(false, 0, 61, 0.5f);
    EXPECT_EQ(up.min, 1);
    EXPECT_EQ(up.Text(), "01:01");

    PuzzleClock down;
    down.StartCountdown(125);
    EXPECT_EQ(down.Text(), "02:05");
    // Five one-second ticks from 02:05 are pinned at 01:59 with min at 1, so the tick that uses up
    // the seconds borrows the minute as well.
    for (int i = 0; i < 5; ++i)
        down.Tick(1);
    EXPECT_EQ(down.min, 1);
    EXPECT_EQ(down.Text(), "01:59");
}

TEST(PuzzleClock, ACountdownStopsAtZeroAndStaysThere) {
    PuzzleClock clock;
    clock.StartCountdown(2);
    // Three ticks more than the two seconds need, so a clock that ran on below zero would show
    // here.
    for (int i = 0; i < 5; ++i)
        clock.Tick(1);
    EXPECT_TRUE(clock.expired);
    EXPECT_EQ(clock.min, 0);
    EXPECT_EQ(clock.Text(), "00:00");
    clock.Tick(1);
    EXPECT_EQ(clock.Text(), "00:00");
    EXPECT_FALSE(clock.FinishedInTime());
}

} // namespace

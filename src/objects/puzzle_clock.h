#pragma once
// The puzzle's clock: counts up from 00:00, or, when the location was started with a
// countdown, down from its time limit. A countdown that reaches zero only turns red; play
// goes on and only the in-time award is lost.
#include <string>

namespace game {

class PuzzleClock {
public:
    bool isTimer = false; // counting down
    int min = 0;
    float sec = 0;
    int time = 0; // the location's time limit, seconds
    bool expired = false;

    // Starts counting down from `seconds`.
    void StartCountdown(int seconds);
    // One frame of `dt` seconds.
    void Tick(float dt);
    // Whether finishing now earns the in-time award: time left on a countdown, or less than
    // the limit gone when counting up.
    bool FinishedInTime() const;
    // "04:07": minutes with two digits at least, seconds rounded.
    std::string Text() const;
};

} // namespace game

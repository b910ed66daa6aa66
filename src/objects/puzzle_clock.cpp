/*
 * Moves a minute and second pair forward or backward by frame time, then judges and prints the
 * finish from that pair.
 */
#include "objects/puzzle_clock.h"

#include "play/game_logic_find.h"

namespace game {

void PuzzleClock::StartCountdown(int seconds) {
    isTimer = true;
    expired = false;
    min = seconds / 60;
    sec = static_cast<float>(seconds % 60);
}

void PuzzleClock::Tick(float dt) {
    if (!isTimer) {
        sec += dt;
        if (sec >= 60) {
            sec = 0;
            ++min;
        }
        return;
    }
    if (expired) return;
    sec -= dt;
    if (sec > 0) return;
    if (min == 0) {
        expired = true;
        return;
    }
    // Reaching zero borrows a minute at once, so 2:00 turns into 1:59 on the next tick.
    sec = 59;
    --min;
}

bool PuzzleClock::FinishedInTime() const {
    if (isTimer) return sec > 0 || min != 0;
    return sec + 60.0f * static_cast<float>(min) < static_cast<float>(time);
}

std::string PuzzleClock::Text() const {
    return GameLogicFind::FormatClock(min, sec < 0 ? 0 : sec);
}

} // namespace game

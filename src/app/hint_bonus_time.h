#pragma once
// The stored start of the daily hint bonus: ISO 8601 local time, "2026-12-17T18:05:09".
#include <chrono>
#include <optional>
#include <string>

namespace game {

class HintBonusTime {
public:
    using Clock = std::chrono::system_clock;

    static Clock::time_point Now() { return Clock::now(); }
    // The local time of `when`, to the second.
    static std::string Format(Clock::time_point when);
    // Reads what Format writes; nullopt for anything else.
    static std::optional<Clock::time_point> Parse(const std::string& text);
    // Hours from `since` until now (negative when `since` lies ahead).
    static double HoursSince(Clock::time_point since);
};

} // namespace game

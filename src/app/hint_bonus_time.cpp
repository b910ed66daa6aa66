/*
 * Converts time points to local-time text and back, and measures the hours elapsed. The text
 * carries neither a zone nor fractions, so Parse reads it in the zone in force at that moment.
 */
#include "app/hint_bonus_time.h"

#include <cstdio>
#include <ctime>

namespace game {

std::string HintBonusTime::Format(Clock::time_point when) {
    std::time_t t = Clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

std::optional<HintBonusTime::Clock::time_point> HintBonusTime::Parse(const std::string& text) {
    std::tm local{};
    int consumed = 0;
    // %n stores how many characters were read and is not counted in the 6; comparing it with the
    // size rejects trailing text.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(text.size()))
        return std::nullopt;
    if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 ||
        local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 60)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // Daylight saving is the local zone's business.
    local.tm_isdst = -1;
    std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return Clock::from_time_t(t);
}

// Fractions are kept: 90 minutes give 1.5.
double HintBonusTime::HoursSince(Clock::time_point since) {
    return std::chrono::duration<double, std::ratio<3600>>(Now() - since).count();
}

} // namespace game

/*
 * Turns one location's result into a single line of text, without a newline; the outcome decides
 * which fields appear.
 */
#include "tools/autoplay_result.h"

namespace game {

std::string AutoplayResult::Line() const {
    const std::string head = "autoplay: " + location + ": ";
    switch (outcome) {
    case Outcome::Finished:
        return head + "finished in " + std::to_string(frames) + " frames, score " + std::to_string(score) +
               ", stars " + (stars < 0 ? std::string("-") : std::to_string(stars));
    case Outcome::Stuck:
        return head + "stuck after " + std::to_string(frames) + " frames: waiting for " + detail;
    case Outcome::Skipped:
        return head + "skipped: " + detail;
    }
    // Reached only by a value outside the three enumerators.
    return head;
}

} // namespace game

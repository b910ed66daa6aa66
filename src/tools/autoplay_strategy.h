#pragma once
// How autoplay plays one kind of location. The session loads the location, then asks its
// strategy once a frame, while no tap is under way, what it sees; the strategy taps through
// the pointer (the player's input path) and says whether the location is still being played,
// finished, stuck, or not playable. Find locations have theirs (AutoplayFindStrategy); pairs,
// differences, puzzles, keys and panoramas add one each and register it in
// AutoplayStrategies.
#include <string>

namespace game {

class AutoplayPointer;

struct AutoplayVerdict {
    enum class State {
        Playing,    // still at it
        Finished,   // the location's end was reached
        Stuck,      // nothing left to try: `detail` says what it was waiting for
        Unplayable, // the location has nothing to play yet: `detail` says why (skipped)
    };
    State state = State::Playing;
    std::string detail;

    static AutoplayVerdict Playing() { return {}; }
    static AutoplayVerdict Finished() { return {State::Finished, ""}; }
    static AutoplayVerdict Stuck(std::string what) { return {State::Stuck, std::move(what)}; }
    static AutoplayVerdict Unplayable(std::string why) { return {State::Unplayable, std::move(why)}; }
};

class AutoplayStrategy {
public:
    virtual ~AutoplayStrategy() = default;
    // One look at the location, `now` seconds of real time into the run (fixed steps in
    // autoplay); may start one tap on `pointer`.
    virtual AutoplayVerdict Think(AutoplayPointer& pointer, double now) = 0;
};

} // namespace game

#pragma once
// Autoplay of a find-the-pairs location: it taps one half of a pair that is still in play,
// then its partner (the object of the same group), at points of their pictures that show, and
// waits for the pair to leave before the next. It is stuck when nothing changed for a while,
// and names the halves it could not tap.
#include "tools/autoplay_strategy.h"

#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class GameLogicFindPair;

class AutoplayPairsStrategy : public AutoplayStrategy {
public:
    // After a tap: the catcher or the button answers within a few frames.
    static constexpr double tapSettleSeconds = 0.3;
    // Nothing changed for this long: stuck.
    static constexpr double stuckAfterSeconds = 15;
    // Taps of one object (each at another point) before it is given up until something changes.
    static constexpr int tapsPerObject = 3;

    AutoplayVerdict Think(AutoplayPointer& pointer, double now) override;

    // The end of a pairs location: every pair found and the panel turned to its "Well done!"
    // (or a didFindLastItem rule took the end over), or the end dialog is open.
    static bool LocationEnded(const GameLogicFindPair& logic);
    // The object to tap next: the partner of the half already tapped, else the first object
    // still in play; null when none is left.
    static engine::GameObject* NextTarget(const GameLogicFindPair& logic);

private:
    std::string State(const GameLogicFindPair& logic) const;
    int TapsOf(const engine::GameObject* item) const;

    std::map<const engine::GameObject*, int> taps_;
    std::string state_;
    double lastChange_ = 0;
    double lookAgainAt_ = 0;
    bool started_ = false;
};

} // namespace game

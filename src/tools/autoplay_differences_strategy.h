#pragma once
// Autoplay of a spot-the-difference location: it taps each difference still to find, in the
// right picture on even turns and in the left one on odd turns (both pictures take a find), at
// a point of its picture that shows, and waits for the count to fall. It is stuck when nothing
// changed for a while, and names the differences it could not tap.
#include "tools/autoplay_strategy.h"

#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class GameLogicDifference;

class AutoplayDifferencesStrategy : public AutoplayStrategy {
public:
    static constexpr double tapSettleSeconds = 0.3;
    static constexpr double stuckAfterSeconds = 15;
    static constexpr int tapsPerObject = 3;

    AutoplayVerdict Think(AutoplayPointer& pointer, double now) override;

    // The end of a differences location: none left ("Well done!", or a rule took the end
    // over), or the end dialog is open.
    static bool LocationEnded(const GameLogicDifference& logic);

private:
    // The difference to tap next, in the picture this turn asks for; null when none is left.
    engine::GameObject* NextTarget(const GameLogicDifference& logic) const;
    int TapsOf(const engine::GameObject* item) const;

    std::map<const engine::GameObject*, int> taps_;
    int lastCount_ = -1;
    int turn_ = 0;
    double lastChange_ = 0;
    double lookAgainAt_ = 0;
};

} // namespace game

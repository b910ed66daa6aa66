#pragma once
// How autoplay plays a bridge location (a walk between two parts of the story, such as
// Harbour Street): it has nothing to find; its script plays over the scene and its end ends
// the location. Autoplay taps through the script as a player may (once taps are taken) and is
// done when the location has ended; a script that neither plays nor ends is stuck.
#include "tools/autoplay_strategy.h"

namespace game {

class AutoplayBridgeStrategy : public AutoplayStrategy {
public:
    // Between two taps on the script.
    static constexpr double tapInterval = 0.5;
    // How long the location may stand without a script playing or its end.
    static constexpr double stillSeconds = 10;

    AutoplayVerdict Think(AutoplayPointer& pointer, double now) override;

private:
    double lastTap_ = -1;
    double stillSince_ = -1;
};

} // namespace game

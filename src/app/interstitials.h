#pragma once
// The delayed advert the map's buttons, the stand and the end screen's stand ask for: a
// second later (so the player sees what was pressed open first), shown when the channel has
// one ready. Run it on the asking component: StartRoutine(Interstitials::ShowSoon()).
#include "engine/core/routine.h"

namespace game {

class Interstitials {
public:
    static constexpr float delaySeconds = 1;
    static engine::Routine ShowSoon();
};

} // namespace game

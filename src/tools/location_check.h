#pragma once
// Each location of the game map: a name used once, a level file with a <scene> naming its
// folder under Images/, and the music it names (and the map's own) under Sounds/.
#include "tools/check_context.h"

namespace game {

class LocationCheck {
public:
    static void Run(const CheckContext& context);
};

} // namespace game

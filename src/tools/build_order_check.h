#pragma once
// The build order against the game map: 0 the pre-menu, 1 the menu, then one scene per
// location in game-map order, last the loading screen. The game finds a location's scene
// by its position, so a scene out of place opens the wrong room.
#include "tools/check_context.h"

namespace game {

class BuildOrderCheck {
public:
    static void Run(const CheckContext& context);
};

} // namespace game

#pragma once
// The town map: every location of the game map has one button on it, a button names a
// location the game map has, and a bunch names buttons of the map that say they are in a
// bunch (a room a bunch does not list could never be reached).
#include "tools/check_context.h"

namespace game {

class MapCheck {
public:
    static void Run(const CheckContext& context);
};

} // namespace game

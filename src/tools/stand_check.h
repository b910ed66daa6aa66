#pragma once
// The stand: each reward belongs to a location of the game map, a location offers at most
// four (first and second finish, three stars, in time), and every location with an end
// screen offers some, since its end screen shows the location's row of the stand.
#include "tools/check_context.h"

namespace game {

class StandCheck {
public:
    static void Run(const CheckContext& context);
};

} // namespace game

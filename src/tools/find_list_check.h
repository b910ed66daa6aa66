#pragma once
// The find logic's lists: every object its lists name (all active items, the four fixed
// lists of the first plays, the objects always asked for, the route's) is findable, and
// every name of an exclusive group is an object of the scene.
#include "tools/check_context.h"

namespace game {

class FindListCheck {
public:
    static void Run(const CheckContext& context);
};

} // namespace game

#pragma once
// The story route and the ways into each location: every route point names locations of
// the game map and a script that exists, every scene link names a scene of the build order,
// and every location is reached by a route step or a button that opens it.
#include "tools/check_context.h"

namespace game {

class RouteCheck {
public:
    static void Run(const CheckContext& context);

private:
    static void CheckPoint(const CheckContext& context, const Route& point);
    static void CheckLinks(const CheckContext& context);
    static void CheckReach(const CheckContext& context);
};

} // namespace game

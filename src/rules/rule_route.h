#pragma once
// Where the player stands on the story route, as the rules see it: a provided RouteService
// (tests and tools that stand in for a route), else the application object's route. Without
// either there is no route.
#include <string>

namespace game {

class RouteService {
public:
    virtual ~RouteService() = default;
    virtual std::string CurrentStep() const = 0;
    virtual bool CheckOnRoute() const = 0;
};

class RuleRoute {
public:
    // The current step name; empty without a route.
    static std::string CurrentStep();
    // Whether the active scene is the location of the current step.
    static bool CheckOnRoute();
};

} // namespace game

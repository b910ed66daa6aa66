#pragma once
// Where the player stands on the story route, as the rules see it: the application object's
// route, or answers bound by tests and tools. Without an application object there is no route.
#include <functional>
#include <string>

namespace game {

class RuleRoute {
public:
    // The current step name; empty without a route.
    static std::string CurrentStep();
    // Whether the active scene is the location of the current step.
    static bool CheckOnRoute();

    // Replaces the answers; empty functions restore the application object's.
    static void Bind(std::function<std::string()> currentStep, std::function<bool()> checkOnRoute);
};

} // namespace game

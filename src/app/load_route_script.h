#pragma once
// A route-step button of the diagnostics panel: its object carries the step's name, and a
// press jumps the story to that step and opens its location.
#include "engine/core/component.h"

namespace engine {
template <class T> class Fields;
}

namespace game {

class LoadRouteScript : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LoadRouteScript>& f);
    void OpenRouteLocation();
};

} // namespace game

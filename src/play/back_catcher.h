#pragma once
// The background's tap catcher, added at run time to the parent of the findable objects
// together with a transparent button whose click calls OnBackgroundTap. For now every
// background tap is a miss that counts toward the rapid-tap penalty; resolving a near miss
// to the nearest object comes with tap resolution.
#include "engine/core/component.h"

namespace engine {
template <class T> class Fields;
}

namespace game {

class BackCatcher : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BackCatcher>& f);

    // Handles the pointer's current position as a tap on the background.
    void OnBackgroundTap();
};

} // namespace game

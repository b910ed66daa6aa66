#pragma once
// A found item's floating "+points" text: it flies to the score in the upper right corner,
// fading out on the way, and is gone after four seconds.
#include "engine/core/component.h"

namespace engine {
template <class T> class Fields;
}

namespace game {

class AddToScoreScript : public engine::Behaviour {
public:
    static constexpr float lifeTime = 4;
    static constexpr float flightTime = 3;
    static constexpr float fadeTime = 2.5f;
    // Where it flies, as fractions of the screen's width and height.
    static constexpr float targetX = 0.88f;
    static constexpr float targetY = 0.95f;

    static void Describe(engine::Fields<AddToScoreScript>& f);
    void Start() override;
};

} // namespace game

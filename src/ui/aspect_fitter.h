#pragma once
// Keeps a picture's rectangle at its proportions, as large as fits inside its parent and
// centred there: a location's background keeps its shape on every screen, and the objects
// anchored on it stay where the artist drew them.
#include "engine/core/component.h"

namespace engine {
template <class T> class Fields;
}

namespace game {

class AspectFitter : public engine::Behaviour {
public:
    // Width / height to keep; 0 takes it from the object's sprite.
    float aspectRatio = 0;

    static void Describe(engine::Fields<AspectFitter>& f);
    void Awake() override;
    void LateUpdate() override;

    // Fits the rectangle into the parent now.
    void Fit();
    // The largest w x h of this aspect inside a parent of that size.
    static void FittedSize(float aspect, float parentWidth, float parentHeight, float& width, float& height);

private:
    float Aspect() const;
};

} // namespace game

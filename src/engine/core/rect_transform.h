#pragma once
// The rectangle every game object has: anchors in the parent's rectangle, pivot,
// anchored position, size delta, scale and rotation about z. The interface model
// (engine/ui) builds the rectangle maths on these values.
#include "engine/core/component.h"
#include "engine/core/math_types.h"

namespace engine {

template <class T> class Fields;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    Vector3 localScale{1, 1, 1};
    float localRotation = 0; // degrees about z, counter-clockwise

    static void Describe(Fields<RectTransform>& f);
};

} // namespace engine

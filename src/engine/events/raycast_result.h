#pragma once
// One graphic under a pointer: what it is, on which canvas, through which camera.
#include "engine/base/math_types.h"
#include "engine/core/ref.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Ref<Camera> camera; // null for a screen-overlay canvas
    Vector2 screenPosition;
    int depth = 0; // draw index within its canvas
    int sortingOrder = 0;

    bool isValid() const { return gameObject.Get() != nullptr; }
};

} // namespace engine

#pragma once
// Screen points against rectangles, through the camera their canvas is drawn with (null
// for a screen-overlay canvas).
#include "engine/base/math_types.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The screen point in `rect`'s local space (relative to its pivot); false when the
    // rectangle is degenerate (zero scale) and `local` is left alone.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    // The screen point in world space; false for a missing rectangle.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                   const Camera* camera, Vector2& world);
    // Whether the screen point lies inside the rectangle (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector2 world);
};

} // namespace engine

/*
 * Converts screen points to world and rectangle-local points by way of the camera helpers, and
 * world points back to the screen. The hit test is built on the local conversion, so it answers
 * false wherever that one fails.
 */
#include "engine/graphics/rect_transform_utility.h"

#include "engine/core/rect_transform.h"
#include "engine/graphics/camera.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    if (!rect) return false;
    Affine2D toWorld = rect->LocalToWorld();
    // A flattened rectangle has no inverse, so it is refused before Inverse() is taken.
    if (std::fabs(toWorld.Determinant()) < 1e-12f) return false;
    local = toWorld.Inverse().Apply(Camera::ScreenToWorld(camera, screen));
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector2& world) {
    if (!rect) return false;
    world = Camera::ScreenToWorld(camera, screen);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    // The order matters: the conversion rejects a null rect, so rect is dereferenced and local
    // read only after it succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector2 world) {
    return Camera::WorldToScreen(camera, world);
}

} // namespace engine

#pragma once
// Which graphics a screen point hits across every drawn canvas, topmost first.
#include "engine/base/math_types.h"
#include "engine/events/raycast_result.h"

#include <vector>

namespace engine {

class GraphicRaycaster {
public:
    // Hits of raycast targets at `screen`: inside the rectangle, accepted by the graphic's
    // own test (an alpha mask), on an active object whose canvas groups block rays, on a
    // canvas that is drawn and, for a camera canvas, inside the camera's viewport. Topmost
    // first: overlays above camera canvases, higher camera depth, higher sorting order,
    // later in draw order.
    static std::vector<RaycastResult> RaycastAll(Vector2 screen);
};

} // namespace engine

/*
 * Picks the surface a rule zoom works on and computes the scroll target of a plain level. A
 * provided service is asked first; when it is absent or answers null, the scroll view is used.
 */
#include "rules/zoom_surface.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "rules/scroll_zoom_surface.h"
#include "rules/zoom_surface_service.h"

#include <cmath>

namespace game {

namespace {
float Over(float value, float size) {
    return size != 0 ? value / size : 0;
}
} // namespace

engine::Vector2 ZoomSurface::ScrollTarget(engine::GameObject* item, engine::Rect rect,
                                          engine::Vector2 contentSize, float levelZoom) {
    // The item's anchors count only when the rectangle is the default one; otherwise the rectangle
    // decides, even with an item. The anchor result is not multiplied by the level zoom.
    if (rect == engine::Rect() && item) {
        auto* rt = item->rectTransform();
        return (rt->anchorMin + rt->anchorMax) * 0.5f;
    }
    // With x 100, width 200 and content 1000 wide, x is (100 + 100) / 1000 = 0.2. With y 300,
    // height 100 and content 500 high, y is |300 - 50| / 500 = 0.5.
    engine::Vector2 target{Over(rect.x + rect.width * 0.5f, contentSize.x),
                           Over(std::fabs(rect.y - rect.height * 0.5f), contentSize.y)};
    return target * levelZoom;
}

std::unique_ptr<ZoomSurface> ZoomSurface::Find(engine::GameObject* levelCanvas) {
    if (!levelCanvas) return nullptr;
    if (auto* service = engine::FindService<ZoomSurfaceService>())
        if (auto surface = service->SurfaceFor(levelCanvas)) return surface;
    return ScrollZoomSurface::For(levelCanvas);
}

} // namespace game

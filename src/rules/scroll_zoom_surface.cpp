/*
 * Adapts a canvas scaler and a scroll view to the interface that rule zooms work with. Both
 * objects are held weakly, so each accessor checks its reference: once the object is gone, getters
 * answer scale 1 or a default position and setters do nothing.
 */
#include "rules/scroll_zoom_surface.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/widgets/scroll_rect.h"
#include "rules/rule_scene_probes.h"

namespace game {

ScrollZoomSurface::ScrollZoomSurface(engine::CanvasScaler* scaler, engine::ScrollRect* scroll)
    : scaler_(scaler), scroll_(scroll) {}

std::unique_ptr<ZoomSurface> ScrollZoomSurface::For(engine::GameObject* levelCanvas) {
    if (!levelCanvas) return nullptr;
    auto* scaler = levelCanvas->GetComponent<engine::CanvasScaler>();
    auto* scroll = levelCanvas->GetComponentInChildren<engine::ScrollRect>();
    // Both parts are required at creation; the checks in the accessors cover objects destroyed
    // later.
    if (!scaler || !scroll) return nullptr;
    return std::make_unique<ScrollZoomSurface>(scaler, scroll);
}

float ScrollZoomSurface::scaleFactor() const {
    return scaler_ ? scaler_->scaleFactor : 1;
}

void ScrollZoomSurface::SetScaleFactor(float factor) {
    if (scaler_) scaler_->SetScaleFactor(factor);
}

engine::Vector2 ScrollZoomSurface::position() const {
    return scroll_ ? scroll_->normalizedPosition() : engine::Vector2{};
}

void ScrollZoomSurface::SetPosition(engine::Vector2 position) {
    if (scroll_) scroll_->SetNormalizedPosition(position);
}

engine::Vector2 ScrollZoomSurface::TargetFor(engine::GameObject* item, engine::Rect rect) const {
    // The size stays zero when the scroll view or its content is missing; ScrollTarget then yields
    // 0 for a rectangle instead of dividing by zero.
    engine::Vector2 contentSize{};
    if (scroll_ && scroll_->content) contentSize = scroll_->content->size();
    return ScrollTarget(item, rect, contentSize, RuleSceneProbes::LevelZoom());
}

} // namespace game

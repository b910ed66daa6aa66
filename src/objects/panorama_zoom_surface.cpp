/*
 * Lets the rules' zoom scale the level canvas and move the panorama's panel through one interface.
 * It keeps just references to the scaler and the panorama. When one is null, its reads give scale
 * 1 or position zero and its writes do nothing.
 */
#include "objects/panorama_zoom_surface.h"

#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_scaler.h"
#include "objects/panorama_scrolling_manager.h"

namespace game {

PanoramaZoomSurface::PanoramaZoomSurface(engine::CanvasScaler* scaler, PanoramaScrollingManager* panorama)
    : scaler_(scaler), panorama_(panorama) {}

float PanoramaZoomSurface::scaleFactor() const {
    return scaler_ ? scaler_->scaleFactor : 1;
}

void PanoramaZoomSurface::SetScaleFactor(float factor) {
    if (scaler_) scaler_->SetScaleFactor(factor);
}

engine::Vector2 PanoramaZoomSurface::position() const {
    return panorama_ && panorama_->scrollPanel ? panorama_->scrollPanel->anchoredPosition : engine::Vector2{};
}

void PanoramaZoomSurface::SetPosition(engine::Vector2 position) {
    if (panorama_ && panorama_->scrollPanel) panorama_->scrollPanel->anchoredPosition = position;
}

engine::Vector2 PanoramaZoomSurface::TargetFor(engine::GameObject* item, engine::Rect rect) const {
    if (!panorama_) return {};
    // An item wins over the rectangle, and its vertical target is limited by offset.
    if (item) return panorama_->PanelTargetFor(item);
    // A rectangle of the picture, in zoomed picture units from its centre.
    return engine::Vector2{0, 0} - rect.center();
}

} // namespace game

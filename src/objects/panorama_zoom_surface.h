#pragma once
// The zoom surface of a panorama: the level canvas' scale factor, and the anchored position of
// the panorama's panel, which a rule's zoom eases from wherever the player has scrolled it.
#include "engine/core/ref.h"
#include "rules/zoom_surface.h"

namespace engine {
class CanvasScaler;
}

namespace game {

class PanoramaScrollingManager;

class PanoramaZoomSurface : public ZoomSurface {
public:
    PanoramaZoomSurface(engine::CanvasScaler* scaler, PanoramaScrollingManager* panorama);

    float scaleFactor() const override;
    void SetScaleFactor(float factor) override;
    engine::Vector2 position() const override;
    void SetPosition(engine::Vector2 position) override;
    engine::Vector2 TargetFor(engine::GameObject* item, engine::Rect rect) const override;
    bool easesFromCurrent() const override { return true; }

private:
    engine::Ref<engine::CanvasScaler> scaler_;
    engine::Ref<PanoramaScrollingManager> panorama_;
};

} // namespace game

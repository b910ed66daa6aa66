#pragma once
// The zoom surface of a plain level: the scale factor of the level canvas's scaler and the
// normalised position of the scroll view under "LevelCanvas".
#include "engine/core/ref.h"
#include "rules/zoom_surface.h"

#include <memory>

namespace engine {
class CanvasScaler;
class ScrollRect;
} // namespace engine

namespace game {

class ScrollZoomSurface : public ZoomSurface {
public:
    ScrollZoomSurface(engine::CanvasScaler* scaler, engine::ScrollRect* scroll);

    // Null when the canvas has no scaler or no scroll view under it.
    static std::unique_ptr<ZoomSurface> For(engine::GameObject* levelCanvas);

    float scaleFactor() const override;
    void SetScaleFactor(float factor) override;
    engine::Vector2 position() const override;
    void SetPosition(engine::Vector2 position) override;
    engine::Vector2 TargetFor(engine::GameObject* item, engine::Rect rect) const override;

private:
    engine::Ref<engine::CanvasScaler> scaler_;
    engine::Ref<engine::ScrollRect> scroll_;
};

} // namespace game

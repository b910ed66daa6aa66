/*
 * Computes the pixels per canvas unit that Canvas uses to size and scale a root canvas.
 */
#include "engine/graphics/canvas_scaler.h"

#include "engine/core/fields.h"

namespace engine {

void CanvasScaler::Describe(Fields<CanvasScaler>& f) {
    f.field("uiScaleMode", &CanvasScaler::uiScaleMode,
            {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
             {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}})
        .field("referenceWidth", &CanvasScaler::referenceWidth)
        .field("scaleFactor", &CanvasScaler::scaleFactor);
}

float CanvasScaler::EffectiveScale(float pixelWidth) const {
    float s = scaleFactor;
    // At 1600 pixels, a reference of 800 and a scaleFactor of 1.5 give 3. A width that is not
    // positive leaves scaleFactor alone.
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceWidth > 0 && pixelWidth > 0)
        s *= pixelWidth / referenceWidth;
    // Canvas::DriveRect divides by this, so zero and negative scales are raised to a tiny positive
    // one.
    return s > 1e-6f ? s : 1e-6f;
}

} // namespace engine

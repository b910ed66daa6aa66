#pragma once
// How big a canvas unit is in pixels. With ScaleWithScreenSize the canvas is
// `referenceWidth` units wide, whatever the screen; `scaleFactor` multiplies on top and
// may change at run time (zoom). With ConstantPixelSize one unit is `scaleFactor` pixels.
#include "engine/base/math_types.h"
#include "engine/core/component.h"

namespace engine {

template <class T> class Fields;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float referenceWidth = 800;
    float scaleFactor = 1;

    static void Describe(Fields<CanvasScaler>& f);

    // Pixels per canvas unit for a canvas drawn into `pixelWidth` pixels; never 0.
    float EffectiveScale(float pixelWidth) const;
    void SetScaleFactor(float value) { scaleFactor = value; }
};

} // namespace engine

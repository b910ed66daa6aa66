#pragma once
// Keeps a particle effect of a location at the zoom of the location's background, so that
// sparks stay the size of the objects they sit on.
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
template <class T> class Fields;
}

namespace game {

class GUIParameters;
struct ScreenSizeEventArgs;

class ParticleResizer : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ParticleResizer>& f);
    void Start() override;
    void OnDestroy() override;

    // Follows the background's zoom when it differs from the last one seen.
    void AdjustZooming(GUIParameters* source, const ScreenSizeEventArgs& args);
    // The background's cumulative zoom: the scales of "BackgroundArt" and its ancestors times
    // the scale factor of its canvas. 1 when the scene has no background.
    static float BackgroundZoom();

    float lastZoom = 0;

private:
    engine::Routine ApplyLater(float zoom);
    int listenerId_ = 0;
};

} // namespace game

/*
 * Copies the background's zoom to this object's scale, once at the start and again whenever the
 * screen-size notification fires. Both paths go through AdjustZooming, which drops unchanged
 * values and leaves the write to a short delayed routine.
 */
#include "ui/particle_resizer.h"

#include "app/gui_parameters.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_scaler.h"
#include "play/find_hooks.h"

namespace game {

void ParticleResizer::Describe(engine::Fields<ParticleResizer>&) {}

void ParticleResizer::Start() {
    // A panorama scrolls its own effects along with the picture.
    if (FindHooks::IsPanorama()) {
        engine::Destroy(this);
        return;
    }
    if (GUIParameters::Instance)
        listenerId_ = GUIParameters::Instance->ScreenSizeChanged.AddListener(
            [this](GUIParameters* source, const ScreenSizeEventArgs& args) { AdjustZooming(source, args); });
    // Runs even without a GUIParameters instance; AdjustZooming ignores both arguments and
    // measures the scene itself.
    AdjustZooming(GUIParameters::Instance.Get(), ScreenSizeEventArgs{});
}

void ParticleResizer::OnDestroy() {
    if (GUIParameters::Instance && listenerId_ != 0)
        GUIParameters::Instance->ScreenSizeChanged.RemoveListener(listenerId_);
    listenerId_ = 0;
}

float ParticleResizer::BackgroundZoom() {
    auto* background = engine::GameObject::Find("BackgroundArt");
    if (!background) return 1;
    float zoom = 1;
    for (auto* o = background; o; o = o->parent())
        zoom *= o->rectTransform()->localScale.x;
    // For example, a background scaled 1.2 in a parent scaled 0.5, under a canvas factor of 2,
    // gives 1.2.
    if (auto* scaler = background->GetComponentInParent<engine::CanvasScaler>()) zoom *= scaler->scaleFactor;
    return zoom;
}

void ParticleResizer::AdjustZooming(GUIParameters*, const ScreenSizeEventArgs&) {
    const float zoom = BackgroundZoom();
    // An inactive object returns before lastZoom is stored, so the same zoom still counts as new
    // at the next notification.
    if (zoom == lastZoom || !gameObject()->activeInHierarchy()) return;
    lastZoom = zoom;
    StartRoutine(ApplyLater(zoom));
}

engine::Routine ParticleResizer::ApplyLater(float zoom) {
    co_await engine::Wait(0.05f);
    rectTransform()->localScale = {zoom, zoom, zoom};
}

} // namespace game

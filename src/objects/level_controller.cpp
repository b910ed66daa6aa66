/*
 * Keeps the factor by which the scene picture covers the screen. Awake publishes the zoom service,
 * settles the unzoomed size and calls Adjust, which runs again on each change of screen size.
 * Adjust multiplies its step into cummulativeZoom, the value the service reports, and may resize
 * the picture. OnDestroy withdraws the service and the listener.
 */
#include "objects/level_controller.h"

#include "app/gui_parameters.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_scaler.h"

#include <algorithm>

namespace game {

void LevelController::Describe(engine::Fields<LevelController>& f) {
    f.field("zoom", &LevelController::zoom)
        .field("cummulativeZoom", &LevelController::cummulativeZoom)
        .field("level", &LevelController::level)
        .field("fitHeight", &LevelController::fitHeight)
        .field("resizePicture", &LevelController::resizePicture);
}

void LevelController::Awake() {
    engine::ProvideService<LevelZoomService>(this, this);
    // Must come before Adjust, which can overwrite the object's size; later zooms are computed
    // from this unzoomed size.
    if (level.x <= 0 || level.y <= 0) level = rectTransform()->size();
    Adjust();
    if (auto* screen = GUIParameters::Instance.Get()) {
        screen_ = screen;
        engine::Ref<LevelController> self(this);
        screenListener_ = screen->ScreenSizeChanged.AddListener(
            [self](GUIParameters* source, const ScreenSizeEventArgs& args) {
                if (self) self->OnScreenSizeChanged(source, args);
            });
    }
}

void LevelController::OnDestroy() {
    engine::WithdrawService<LevelZoomService>(this);
    if (screen_ && screenListener_ != 0) screen_->ScreenSizeChanged.RemoveListener(screenListener_);
    screenListener_ = 0;
}

void LevelController::OnScreenSizeChanged(GUIParameters*, const ScreenSizeEventArgs&) {
    Adjust();
}

float LevelController::CoverZoom(engine::Vector2 screen, engine::Vector2 picture, bool heightOnly) {
    if (picture.x <= 0 || picture.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // A 1600x1200 picture on a 1920x1080 screen has ratios 1.2 and 0.9: the larger, 1.2, leaves no
    // gap, while heightOnly gives 0.9.
    const float byHeight = screen.y / picture.y;
    return heightOnly ? byHeight : std::max(screen.x / picture.x, byHeight);
}

engine::Vector2 LevelController::ScreenSize() const {
    // The canvas' size at scale factor 1: the player's zoom must not change the cover zoom.
    engine::RectTransform* top = rectTransform();
    while (top->parent())
        top = top->parent();
    // A root canvas of 960x540 at scale factor 2 gives 1920x1080.
    engine::Vector2 size = top->size();
    if (auto* scaler = top->gameObject()->GetComponent<engine::CanvasScaler>())
        size = size * scaler->scaleFactor;
    return size;
}

void LevelController::Adjust() {
    // Measures against the size already zoomed, so zoom is just the step still needed: a 1000x500
    // level on a 2000x1000 screen gives zoom 2 and total 2, and a second call with the same screen
    // gives zoom 1 and total 2.
    const engine::Vector2 current = level * cummulativeZoom;
    const engine::Vector2 screen = ScreenSize();
    zoomWidth = current.x > 0 ? screen.x / current.x : 1;
    zoomHeight = current.y > 0 ? screen.y / current.y : 1;
    zoom = CoverZoom(screen, current, fitHeight);
    cummulativeZoom *= zoom;
    if (resizePicture) rectTransform()->SetSize(level * cummulativeZoom);
}

LevelController* LevelController::Current() {
    auto* art = engine::GameObject::Find("BackgroundArt");
    return art ? art->GetComponent<LevelController>() : nullptr;
}

} // namespace game

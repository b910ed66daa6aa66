/*
 * Judges taps for the play screen and switches click counting in the play logics. Positions are
 * first turned into viewport fractions, so the same limits hold at any screen size. Whether an
 * item was hit is decided from the event system's hover list, matched against the objects the
 * logics report as active. The list from PlayLogics() may hold null entries, which both loops over
 * it skip.
 */
#include "app/debuger.h"
#include "app/gui_parameters.h"
#include "app/help_functions.h"
#include "app/play_logic_service.h"

#include "engine/core/game_object.h"
#include "engine/events/event_data.h"
#include "engine/events/event_system.h"
#include "engine/events/virtual_cursor_input_module.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen_size.h"

namespace game {

namespace {
// The point in the main camera's viewport (0..1 from the lower-left corner), or in the
// screen's when no camera draws.
engine::Vector2 MainViewportPoint(engine::Vector2 screen) {
    if (auto* camera = engine::Camera::main()) return camera->ScreenToViewportPoint(screen);
    const engine::Vector2 size = engine::ScreenSize::Get().size();
    // Guards the division below against a screen without a size.
    if (size.x <= 0 || size.y <= 0) return {};
    return {screen.x / size.x, screen.y / size.y};
}

bool HasVirtualCursor() {
    auto* events = engine::GameObject::Find("EventSystem");
    return events && events->GetComponent<engine::VirtualCursorInputModule>();
}

bool IsAnyLogicsActiveObject(const engine::GameObject* object) {
    for (auto* logic : PlayLogics())
        if (logic && logic->IsActiveObject(object)) return true;
    return false;
}
} // namespace

// The borders are open: 2% at the left, right and top lie outside, and the bottom strip is 1 -
// minZoom high. With 0.85, a point at (0.5, 0.1) is rejected and one at (0.5, 0.2) accepted.
bool HelpFunctions::IsPlayArea(engine::Vector2 point) {
    const engine::Vector2 v = MainViewportPoint(point);
    // Without a GUIParameters instance, the 0.85 used here sets the bottom strip to 15%.
    const float minZoom = GUIParameters::Instance ? GUIParameters::Instance->minZoom : 0.85f;
    return v.y < 0.98f && v.x > 0.02f && v.x < 0.98f && v.y > 1 - minZoom;
}

bool HelpFunctions::IsActiveItem(engine::Vector2) {
    // A gamepad cursor has no hover list; the game lets every such tap through.
    if (HasVirtualCursor()) return true;
    auto* events = engine::EventSystem::current();
    if (!events || !events->IsPointerOverGameObject(-1)) return false;
    auto* pointer = events->GetPointerEventData(-1);
    if (!pointer) return false;
    for (const auto& hovered : pointer->hovered) {
        // Something hovered that no logic holds active does not end the search; an active item
        // further down the list still counts.
        if (!hovered || !IsAnyLogicsActiveObject(hovered.Get())) continue;
        Debuger::LogWarning("we hit active item with name " + hovered->name());
        return true;
    }
    return false;
}

void HelpFunctions::IgnoreClicking(bool value) {
    for (auto* logic : PlayLogics()) {
        if (!logic) continue;
        Debuger::LogWarning("Ignore Clicking " + logic->IgnoreClickingName() + ": " + Debuger::Text(value));
        logic->SetIgnoreClickCounting(value);
    }
}

} // namespace game

/*
 * Turns two rule actions into calls on the zoom canvases. Install puts the handlers into the
 * action table; when run, each looks up the canvases afresh from the tagged objects, so no canvas
 * pointer is kept between actions.
 */
#include "objects/zoom_actions.h"

#include "app/debuger.h"
#include "engine/core/game_object.h"
#include "objects/zoom_canvas.h"
#include "rules/action_handlers.h"
#include "rules/gp_action.h"

#include <set>

namespace game {

namespace {
// The zoom canvases above the findable objects, each once.
std::set<ZoomCanvas*> CanvasesOfItems() {
    // Objects under one canvas would otherwise start several zoom routines on it at the same time.
    std::set<ZoomCanvas*> out;
    for (engine::GameObject* item : engine::GameObject::FindGameObjectsWithTag("Items"))
        if (auto* canvas = item->GetComponentInParent<ZoomCanvas>()) out.insert(canvas);
    return out;
}
} // namespace

void ZoomActions::Install(ActionHandlers& table) {
    table.Register(GPAction::ActType::AT_InitialZoom, &InitialZoom);
    table.Register(GPAction::ActType::AT_ZoomOut, &ZoomOut);
}

void ZoomActions::InitialZoom(const ActionContext&) {
    for (ZoomCanvas* canvas : CanvasesOfItems())
        canvas->AdjustZooming();
}

void ZoomActions::ZoomOut(const ActionContext& context) {
    const auto canvases = CanvasesOfItems();
    if (canvases.empty())
        Debuger::LogWarning("zoomout: the scene has no zoom canvas above its findable objects");
    // Without a duration the zoom goes back at once.
    const float seconds = context.duration > 0 ? context.duration : 0;
    // Zero seconds skips the easing loop, and the smallest zoom is set directly.
    for (ZoomCanvas* canvas : canvases)
        canvas->ZoomOut(seconds);
}

} // namespace game

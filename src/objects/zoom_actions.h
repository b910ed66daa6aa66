#pragma once
// The rule actions on the level view's zoom: initialzoom fits the view again (AdjustZooming of
// the zoom canvas above the findable objects), zoomout eases the zoom back to the smallest over
// the action's duration. Installed into every run's action table by RegisterPanoramaTypes.
#include "rules/action_context.h"

namespace game {

class ActionHandlers;

class ZoomActions {
public:
    static void Install(ActionHandlers& table);
    static void InitialZoom(const ActionContext& context);
    static void ZoomOut(const ActionContext& context);
};

} // namespace game

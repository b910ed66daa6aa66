/*
 * Turns a press into two controller calls whose order matters: the jump comes first, because the
 * location to open is read from the route afterwards.
 */
#include "app/load_route_script.h"

#include "app/app_controller.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"

namespace game {

void LoadRouteScript::Describe(engine::Fields<LoadRouteScript>& f) {
    f.method("OpenRouteLocation", &LoadRouteScript::OpenRouteLocation);
}

void LoadRouteScript::OpenRouteLocation() {
    auto* app = AppController::Instance.Get();
    if (!app) return;
    app->JumpToStep(gameObject()->name());
    app->MoveToLevel(0, false, app->GetLocationOnRoute(), false);
}

} // namespace game

/*
 * Answers route questions from a provided service first and from the application object otherwise.
 * Both are looked up on each call, so a service that appears or goes away counts from the next
 * question.
 */
#include "rules/rule_route.h"

#include "app/app_controller.h"
#include "engine/core/engine.h"

namespace game {

std::string RuleRoute::CurrentStep() {
    if (auto* route = engine::FindService<RouteService>()) return route->CurrentStep();
    AppController* app = AppController::Instance.Get();
    return app ? app->CurrentStep() : std::string();
}

bool RuleRoute::CheckOnRoute() {
    if (auto* route = engine::FindService<RouteService>()) return route->CheckOnRoute();
    AppController* app = AppController::Instance.Get();
    return app ? app->CheckOnRoute() : false;
}

} // namespace game

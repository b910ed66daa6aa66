#include "rules/rule_route.h"

#include "app/app_controller.h"

namespace game {

namespace {
struct Answers {
    std::function<std::string()> currentStep;
    std::function<bool()> checkOnRoute;
};
Answers& Bound() {
    static Answers answers;
    return answers;
}
} // namespace

std::string RuleRoute::CurrentStep() {
    auto& a = Bound();
    if (a.currentStep) return a.currentStep();
    AppController* app = AppController::Instance.Get();
    return app ? app->CurrentStep() : std::string();
}

bool RuleRoute::CheckOnRoute() {
    auto& a = Bound();
    if (a.checkOnRoute) return a.checkOnRoute();
    AppController* app = AppController::Instance.Get();
    return app ? app->CheckOnRoute() : false;
}

void RuleRoute::Bind(std::function<std::string()> currentStep, std::function<bool()> checkOnRoute) {
    Bound() = Answers{std::move(currentStep), std::move(checkOnRoute)};
}

} // namespace game

#pragma once
// The rule actions that act on findable items and the find game: hide/show/opacity make an
// item latent or passive, activate and deactivate put an item into play or take it out,
// sethint/clearhint use the task panel, stopscenetimer pauses the clocks, and checkcompleted
// asks how many objects are still to find. Installed into every run's action table; what
// activate and deactivate do beyond findable items goes to the ActivationService, and the pause
// of a scene without a find logic to the SceneTimerService.
#include "rules/action_context.h"

namespace engine {
class GameObject;
}

namespace game {

class ActionHandlers;

class FindActions {
public:
    // Fills a run's table (added as an installer by game::RegisterPlayTypes).
    static void Install(ActionHandlers& table);

    static void Activate(const ActionContext& context);
    static void Deactivate(const ActionContext& context);
    static void SetHint(const ActionContext& context);
    static void ClearHint(const ActionContext& context);
    static void StopSceneTimer(const ActionContext& context);

    // What a fade does to a findable item before it starts: at opacity 0 it becomes latent and
    // stops catching taps; above 0 a latent item becomes passive and any item catches taps again.
    static void BeforeFade(engine::GameObject* target, float opacity);
};

} // namespace game

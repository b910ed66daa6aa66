#pragma once
// The rule actions that act on findable items and the find game: hide/show/opacity make an
// item latent or passive, activate and deactivate put an item into play or take it out,
// sethint/clearhint use the task panel, stopscenetimer pauses the clocks, and checkcompleted
// asks how many objects are still to find. Installed into the executor when the game loads.
#include "rules/action_context.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class ActionHandlers;

class FindActions {
public:
    static void Install(ActionHandlers& table);

    static void Activate(const ActionContext& context);
    static void Deactivate(const ActionContext& context);
    static void SetHint(const ActionContext& context);
    static void ClearHint(const ActionContext& context);
    static void StopSceneTimer(const ActionContext& context);

    // What a fade does to a findable item before it starts: at opacity 0 it becomes latent and
    // stops catching taps; above 0 a latent item becomes passive and any item catches taps again.
    static void BeforeFade(engine::GameObject* target, float opacity);

    // What activate and deactivate go on to do for places and script controllers; set by
    // those parts when they load.
    static inline std::function<void(const ActionContext&)> activateOthers;
    static inline std::function<void(const ActionContext&)> deactivateOthers;
    // The pairs game's and the puzzle's pause, used when the scene has no find logic.
    static inline std::function<bool()> stopOtherSceneTimer;
};

} // namespace game

#pragma once
// The actions the rules carry out themselves: flags, rule calls, locations, moves, turns,
// fades of scene objects, zooms, and the actions that do nothing.
#include "rules/action_context.h"

namespace game {

class ActionHandlers;

class CoreActions {
public:
    static void Install(ActionHandlers& table);

    static void Nothing(const ActionContext& context);
    // completed / checkcompleted: the end of level of "GameController" opens (DialogTrue).
    static void CompleteLevel(const ActionContext& context);
    static void Fade(const ActionContext& context);
    static void MoveBy(const ActionContext& context);
    static void Rotate(const ActionContext& context);
    static void SetFlag(const ActionContext& context);
    static void SetPersistentFlag(const ActionContext& context);
    static void ClearFlag(const ActionContext& context);
    static void RunRule(const ActionContext& context);
    static void LockLocation(const ActionContext& context);
    static void UnlockLocation(const ActionContext& context);
    static void ZoomRect(const ActionContext& context);
    static void ZoomToObject(const ActionContext& context);

private:
    static float TargetOpacity(const ActionContext& context);
    static void StoreLocationLock(const ActionContext& context, int unlocked);
};

} // namespace game

/*
 * Binds an action to the name and, when known, the object of the actor whose event started it, and
 * tells by action type whether a scene object must be found before the action can run.
 */
#include "rules/gp_act.h"

#include "engine/core/game_object.h"
#include "rules/rules_log.h"

#include <utility>

namespace game {

GPAct::GPAct(GPAction action, std::string itemId, engine::GameObject* item)
    : targetAction(std::move(action)), sourceItemId(std::move(itemId)), sourceItem(item) {
    // Runs after the members are set, since the description reads them and the arguments have been
    // moved from.
    RulesLog::Info(Description());
}

bool GPAct::IsItemRequired() const {
    using T = GPAction::ActType;
    switch (targetAction.type) {
    case T::AT_Completed:
    case T::AT_CheckCompleted:
    case T::AT_SetHint:
    case T::AT_ClearHint:
    case T::AT_SetExtraHint:
    case T::AT_ClearExtraHint:
    case T::AT_RepoUncollect:
    case T::AT_ToRepo:
    case T::AT_RepoClear:
    case T::AT_OpenTarget:
    case T::AT_SetFlag:
    case T::AT_SetPersistentFlag:
    case T::AT_ClearFlag:
    case T::AT_InitialZoom:
    case T::AT_ZoomRect:
    case T::AT_ZoomOut:
    case T::AT_RunRule:
    case T::AT_PlaySoundFile:
    case T::AT_PlayBackSound:
    case T::AT_ScrollToPoint:
    case T::AT_StopSceneTimer:
    case T::AT_ScriptingMode:
    case T::AT_ExitScriptingMode:
    case T::AT_LockLocation:
    case T::AT_UnlockLocation:
    case T::AT_RepoUncollectAll:
        return false;
    // A type not listed above needs an object, so a new type that works without one must be added
    // to the list.
    default:
        return true;
    }
}

std::string GPAct::Description() const {
    return "GPAct: source: " + sourceItemId + ", action: " + targetAction.Description();
}

} // namespace game

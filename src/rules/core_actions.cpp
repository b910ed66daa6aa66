/*
 * Puts the rules' own handlers into the action table and carries them out. A handler either
 * finishes its work at once (flags, turns, location locks, the level's end) or starts a routine on
 * the context's manager for a fade, move or zoom. Rule calls go back into the manager as events,
 * after it has agreed to the run.
 */
#include "rules/core_actions.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"
#include "progress/end_screen_service.h"
#include "rules/action_handlers.h"
#include "rules/fade_participant.h"
#include "rules/game_play_manager.h"
#include "rules/rule_location_lock.h"
#include "rules/rules_log.h"
#include "rules/sound_actions.h"

namespace game {

using T = GPAction::ActType;

void CoreActions::Install(ActionHandlers& table) {
    // Registering a handler that does nothing also ends the pending state, so these types pass
    // silently instead of logging the table's warning. An installer that runs later can still
    // replace them.
    for (T t : {T::AT_None, T::AT_SwitchOn, T::AT_SwitchOff, T::AT_RemoveItem, T::AT_RepoUncollect,
                T::AT_RepoClear, T::AT_OpenTarget, T::AT_ScrollToPoint, T::AT_ModifyEmitter,
                T::AT_ExitScriptingMode, T::AT_RepoUncollectAll})
        table.Register(t, &Nothing);
    for (T t : {T::AT_Hide, T::AT_Show, T::AT_Opacity})
        table.Register(t, &Fade);
    table.Register(T::AT_MoveBy, &MoveBy);
    table.Register(T::AT_Rotate, &Rotate);
    table.Register(T::AT_SetFlag, &SetFlag);
    table.Register(T::AT_SetPersistentFlag, &SetPersistentFlag);
    table.Register(T::AT_ClearFlag, &ClearFlag);
    table.Register(T::AT_RunRule, &RunRule);
    table.Register(T::AT_LockLocation, &LockLocation);
    table.Register(T::AT_UnlockLocation, &UnlockLocation);
    table.Register(T::AT_ZoomRect, &ZoomRect);
    table.Register(T::AT_ZoomToObject, &ZoomToObject);
    // checkcompleted has looked a frame later whether anything is left to find before it gets here.
    table.Register(T::AT_Completed, &CompleteLevel);
    table.Register(T::AT_CheckCompleted, &CompleteLevel);
    SoundActions::Install(table);
}

void CoreActions::Nothing(const ActionContext&) {}

void CoreActions::CompleteLevel(const ActionContext&) {
    // The object only decides whether the level can end here; the service does the opening.
    // Without the object nothing is logged, while an object without a service gives the warning
    // below.
    if (!engine::GameObject::Find("GameController")) return;
    if (auto* end = engine::FindService<EndScreenService>()) {
        end->DialogTrue();
        return;
    }
    RulesLog::Warning("GamePlay completed: the scene has no end of level to open");
}

float CoreActions::TargetOpacity(const ActionContext& context) {
    switch (context.action().type) {
    case T::AT_Hide:
        return 0;
    case T::AT_Show:
        return 1;
    // Of the types registered with Fade, only AT_Opacity gets here, and it brings its own alpha.
    default:
        return context.action().alpha;
    }
}

void CoreActions::Fade(const ActionContext& context) {
    // Only a negative duration counts as not given; a written 0 is passed on as 0. Hide and
    // opacity share the default of show.
    float duration = context.duration < 0 ? GPAction::defaultShowDuration : context.duration;
    float opacity = TargetOpacity(context);
    const auto participants = ActionHandlers::Get().FadeParticipants();
    // The actor comes first and each participant appends to the same list, so a later one also
    // sees the twins added before it.
    std::vector<engine::GameObject*> targets{context.actor};
    for (auto* p : participants)
        p->AddTwins(context.actor, targets);
    // Each target gets its own list of companions. With actor A, its twin B and a key K resting on
    // A, the targets are A and B, the lists are {A, K} and {B}, and three SetAlpha routines start.
    // BeforeFade is called for A and B but not for K.
    for (auto* target : targets) {
        std::vector<engine::GameObject*> faded{target};
        for (auto* p : participants) {
            // All participants hear of the fade before the first routine for this target starts,
            // since the routines are started only after this loop.
            p->BeforeFade(target, opacity);
            p->AddCompanions(target, faded);
        }
        for (auto* o : faded)
            context.manager.StartRoutine(context.manager.SetAlpha(o, opacity, duration));
    }
}

void CoreActions::MoveBy(const ActionContext& context) {
    float duration = context.duration < 0 ? GPAction::defaultMoveDuration : context.duration;
    const GPAction& a = context.action();
    context.manager.StartRoutine(context.manager.MoveBy(context.actor, a.x, a.y, duration));
}

// Turns at once and relative to the present angle, whatever the duration: from 30, an angle of 90
// leads to -60.
void CoreActions::Rotate(const ActionContext& context) {
    // Content writes clockwise degrees; the rectangle turns counter-clockwise.
    context.actor->rectTransform()->localRotation -= context.action().angle;
}

void CoreActions::SetFlag(const ActionContext& context) {
    RulesLog::Info("Set flag: " + context.actorId);
    context.manager.SetFlag(context.actorId);
}

void CoreActions::SetPersistentFlag(const ActionContext& context) {
    RulesLog::Info("Set persistent flag: " + context.actorId);
    context.manager.SetPersistentFlag(context.actorId);
}

void CoreActions::ClearFlag(const ActionContext& context) {
    RulesLog::Info("Clear flag: " + context.actorId);
    context.manager.ClearFlag(context.actorId);
}

void CoreActions::RunRule(const ActionContext& context) {
    if (context.actorId.empty()) {
        // Without a name every unnamed rule of the scene would answer; run none instead.
        RulesLog::Error("GamePlay runrule without a rule name: nothing is run");
        return;
    }
    const engine::Scene& active = engine::SceneManager::Get().GetActiveScene();
    // The manager looks up the same event, name and scene that RiseEvent uses below, so it judges
    // the rule that would answer. It must be asked first, as this is what stops a rule that keeps
    // running itself.
    if (!context.manager.MayRunRule(context.actorId, active.name())) return;
    RulesLog::Info("GamePlay is going to run rile: " + context.actorId);
    context.manager.RiseEvent(Rule::EventType::ET_callRule, active, context.actorId);
}

void CoreActions::StoreLocationLock(const ActionContext& context, int unlocked) {
    // The location is the action's own actor; the event's actor never names a location.
    const auto& location = context.action().actorId;
    // A missing and an empty name are both refused, so no lock is ever stored under an empty
    // location.
    if (!location || location->empty()) {
        RulesLog::Error("GamePlay " + GPAction::Keyword(context.action().type) +
                        " without a location name (actor): nothing is stored");
        return;
    }
    RuleLocationLock::Store(*location, unlocked);
}

void CoreActions::LockLocation(const ActionContext& context) {
    StoreLocationLock(context, 0);
}

void CoreActions::UnlockLocation(const ActionContext& context) {
    StoreLocationLock(context, 1);
}

// Passes no object and the action's rectangle; ZoomToObject does the reverse, with the actor and
// an empty rectangle.
void CoreActions::ZoomRect(const ActionContext& context) {
    const GPAction& a = context.action();
    context.manager.StartRoutine(
        context.manager.ScaleTo(nullptr, 0, engine::Rect(a.x, a.y, a.width, a.height)));
}

void CoreActions::ZoomToObject(const ActionContext& context) {
    context.manager.StartRoutine(context.manager.ScaleTo(context.actor, 0, engine::Rect()));
}

} // namespace game

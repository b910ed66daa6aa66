// The action routines of the dispatcher: one per started action, and the fades, moves and
// zooms the actions run. Fades and moves step every 0.015 s, at most once a frame.
#include "engine/base/math_types.h"
#include "engine/base/time.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "rules/action_handlers.h"
#include "rules/alpha_target.h"
#include "rules/fade_participant.h"
#include "rules/game_play_manager.h"
#include "rules/rule_scene_probes.h"
#include "rules/rules_log.h"
#include "rules/zoom_surface.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// The step timing is shared by SetAlpha and MoveBy through StepsFor; ScaleTo uses only
// kZoomSeconds.
constexpr float kStepSeconds = 0.015f;
constexpr float kStepsPerSecond = 60;
constexpr float kZoomSeconds = 2;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// How many steps of kStepSeconds a fade or move of `duration` takes: at least one, and no
// more than a day's worth, so that a huge duration in a rule file cannot overflow the count.
int StepsFor(float duration) {
    constexpr float kLongestSeconds = 24 * 60 * 60;
    // The negated test also catches NaN, and the -1 that stands for no duration, so such a fade or
    // move is done in one step.
    if (!(duration > 0)) return 1;
    // A duration of 0.25 gives 0.25 * 60 = 15 steps. The cap gives 86400 * 60 = 5184000, which
    // still fits an int. The callers divide by this count, so it must not be 0.
    return std::max(static_cast<int>(std::ceil(std::min(duration, kLongestSeconds) * kStepsPerSecond)), 1);
}
} // namespace

engine::Routine GamePlayManager::ActionOnScene(GPAct act, float delay) {
    using T = GPAction::ActType;
    const GPAction& action = act.targetAction;
    // Held in the routine's frame, so the count covers the waits and RunAction, and ends on an
    // early co_return too.
    WaitingRuleRun waiting(*this, action.type == T::AT_RunRule);
    if (action.type == T::AT_CheckCompleted) {
        // The items are counted one frame after the start but before the delay. If some are left
        // then, the action is dropped, even if they are found while the delay would have run.
        co_await engine::NextFrame();
        if (RuleSceneProbes::ItemsLeftToFind() != 0) co_return;
    }
    co_await engine::Wait(delay);
    RunAction(act);
}

void GamePlayManager::RunAction(const GPAct& act) {
    const GPAction& action = act.targetAction;
    // An empty actor attribute counts as none, so the action falls back to the source actor of the
    // event.
    const bool ownActor = action.actorId && !action.actorId->empty();
    std::string actorId = ownActor ? *action.actorId : act.sourceItemId;
    engine::GameObject* actor = nullptr;
    if (act.IsItemRequired()) {
        // The source object the raiser held, while it is still in play; else the one of that name.
        engine::GameObject* held = ownActor ? nullptr : act.sourceItem.Get();
        actor = held && held->activeInHierarchy() ? held : engine::GameObject::Find(actorId);
        // A start action still reaches its handler with a null actor; other actions that need an
        // object are logged and dropped here.
        if (!actor && action.type != GPAction::ActType::AT_Start) {
            RulesLog::Error("ERROR::action, can't find objectId: " + actorId);
            return;
        }
    }
    ActionContext context{*this, act, actorId, actor, action.actDuration};
    ActionHandlers::Get().Run(context);
}

engine::Routine GamePlayManager::SetAlpha(engine::Ref<engine::GameObject> item, float alpha, float duration) {
    const int steps = StepsFor(duration);
    if (!item) co_return;
    AlphaTarget target(item.Get());
    target.Enable(alpha != 0);
    float start = target.Read();
    float step = (alpha - start) / static_cast<float>(steps);
    // Participants hear of the fade once, before its first step, with the final alpha and the full
    // duration.
    for (auto* p : ActionHandlers::Get().FadeParticipants())
        p->OnSetAlpha(item.Get(), alpha, duration);
    for (int i = 1; i <= steps; ++i) {
        // The object can be destroyed during any wait, so it is checked again after each one and
        // AlphaTarget is built anew.
        if (!item) co_return;
        // Computed from the start value, not added up: from 1 to 0 in 15 steps, step 3 writes 1 -
        // 3/15 = 0.8.
        AlphaTarget(item.Get()).Write(start + step * static_cast<float>(i));
        co_await engine::Wait(kStepSeconds);
    }
    // Sets the exact target, free of the rounding in the steps.
    if (item) AlphaTarget(item.Get()).Write(alpha);
}

engine::Routine GamePlayManager::MoveBy(engine::Ref<engine::GameObject> actor, float dx, float dy,
                                        float duration) {
    const int steps = StepsFor(duration);
    float k = RuleSceneProbes::LevelZoom();
    // The zoom is read once, and y is negated. With zoom 2, dx 30, dy 12 and 60 steps, each step
    // adds (1, -0.4), in all (60, -24).
    engine::Vector2 delta{k * dx / static_cast<float>(steps), -k * dy / static_cast<float>(steps)};
    for (int i = 0; i < steps; ++i) {
        if (!actor) co_return;
        // Adds to the current position, so moves that overlap on one object add up.
        actor->rectTransform()->anchoredPosition += delta;
        co_await engine::Wait(kStepSeconds);
    }
}

engine::Routine GamePlayManager::ScaleTo(engine::Ref<engine::GameObject> item, float /*duration*/,
                                         engine::Rect rect) {
    engine::GameObject* levelCanvas = engine::GameObject::Find("LevelCanvas");
    if (!levelCanvas) co_return;
    auto surface = ZoomSurface::Find(levelCanvas);
    if (!surface) {
        RulesLog::Warning("GamePlay zoom: \"LevelCanvas\" has no zoomable view");
        co_return;
    }
    // The default rectangle means that none was given; an item alone or a rectangle alone is
    // enough.
    if (!item && rect == engine::Rect()) {
        RulesLog::Warning("GamePlay zoom: neither an object nor a rectangle to zoom to");
        co_return;
    }
    engine::Ref<engine::GameObject> canvasRef(levelCanvas);
    float startScale = surface->scaleFactor();
    // Zooms in by at least 0.5 and to no less than 2: a start of 1 goes to 2, a start of 1.8 goes
    // to 2.3.
    float targetScale = std::max(2.0f, startScale + 0.5f);
    engine::Vector2 startPos = surface->position();
    engine::Vector2 targetPos = surface->TargetFor(item.Get(), rect);
    for (float elapsed = 0; elapsed < kZoomSeconds; elapsed += engine::Time::deltaTime()) {
        // The surface was found through the canvas, so it is not touched once the canvas is gone.
        if (!canvasRef) co_return;
        float t = elapsed / kZoomSeconds;
        surface->SetScaleFactor(Lerp(startScale, targetScale, t));
        // A surface that eases from its current position covers a share t of what is left each
        // frame; the others go in a straight line from startPos.
        engine::Vector2 from = surface->easesFromCurrent() ? surface->position() : startPos;
        surface->SetPosition(engine::Vector2::Lerp(from, targetPos, t));
        co_await engine::NextFrame();
    }
}

} // namespace game

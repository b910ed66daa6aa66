/*
 * Drives the registered tweens from the engine's tween phase. Advance passes the frame time to
 * Step, which waits out the delay, captures the start value and applies progress; when Step
 * returns false, Finish sets the end value and calls the callback. Callbacks may add or kill
 * tweens, so passes walk a copy of the list, endings set a `dead` flag, and dead entries are swept
 * afterwards.
 */
#include "engine/tween/tween_runner.h"

#include "engine/base/run_state.h"
#include "engine/base/time.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"

#include <algorithm>

namespace engine {

TweenRunner::TweenRunner() : engine_(Engine::Current()) {
    if (engine_)
        hookId_ = engine_->AddPhaseHook(FramePhase::Tweens,
                                        [this] { Advance(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenRunner::~TweenRunner() {
    // The hook captures `this`, so it must not outlive the runner.
    if (engine_) engine_->RemovePhaseHook(hookId_);
}

TweenRunner& TweenRunner::Current() {
    return Run<TweenRunner>();
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenRunner::Advance(float scaledSeconds, float unscaledSeconds) {
    // Callbacks may add tweens; those start on the next frame.
    auto running = tweens_;
    for (auto& t : running) {
        if (t->dead) continue;
        if (!t->target.GetObject()) {
            t->dead = true;
            continue;
        }
        if (!Step(*t, t->ignoreTimeScale ? unscaledSeconds : scaledSeconds)) Finish(*t, true);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->dead; });
}

bool TweenRunner::Step(TweenState& t, double dt) {
    if (t.waited < t.delay) {
        t.waited += dt;
        if (t.waited < t.delay - 1e-6) return true;
        // Time beyond the delay goes into the motion: delay 0.5, waited 0.4 and a step of 0.2
        // leave 0.1.
        dt = t.waited - t.delay;
    }
    if (!t.begun) {
        t.begun = true;
        if (t.begin) t.begin();
    }
    t.elapsed += dt;
    // A long frame can cross several legs: duration 0.4 and elapsed 0.9 count two and leave 0.1.
    // The tolerance absorbs rounding, hence the max below.
    while (t.duration > 0 && t.elapsed >= t.duration - 1e-6) {
        ++t.loopsDone;
        if (t.loops >= 0 && t.loopsDone >= t.loops) return false;
        t.elapsed = std::max(0.0, t.elapsed - t.duration);
    }
    // Without a duration the tween ends here, even if its loops are endless.
    if (t.duration <= 0) return false;
    float raw = static_cast<float>(t.elapsed / t.duration);
    // Flipped before easing, so the way back retraces the same curve.
    if (t.loopType == LoopType::Yoyo && t.loopsDone % 2 == 1) raw = 1 - raw;
    t.apply(EaseValue(t.ease, raw), raw);
    return true;
}

void TweenRunner::Finish(TweenState& t, bool complete) {
    if (t.dead) return;
    // Set before the callbacks, so one that kills this tween cannot finish it twice.
    t.dead = true;
    if (!complete || !t.target.GetObject()) return;
    // A tween completed during its delay has no start value yet.
    if (!t.begun && t.begin) t.begin();
    // A yoyo that ran an even number of legs ends where it started.
    const bool back = t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0;
    t.apply(back ? 0.0f : 1.0f, back ? 0.0f : 1.0f);
    if (t.onComplete) t.onComplete();
}

bool TweenRunner::Targets(const TweenState& tween, const Object* target) {
    const Object* own = tween.target.GetObject();
    if (own == target) return true;
    // Killing a game object's tweens takes those on its components too.
    auto* component = dynamic_cast<const Component*>(own);
    return component && component->gameObject() == target;
}

int TweenRunner::Kill(const Object* target, bool complete) {
    int count = 0;
    auto running = tweens_;
    for (auto& t : running) {
        if (t->dead || !Targets(*t, target)) continue;
        Finish(*t, complete);
        ++count;
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->dead; });
    return count;
}

int TweenRunner::ActiveCount() const {
    // Tweens whose target is gone may still await the sweep, so they are left out.
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& t) { return !t->dead && t->target.GetObject(); }));
}

} // namespace engine

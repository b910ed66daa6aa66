/*
 * Builds tweens and hands out handles to them. Each factory gives Start two callbacks: `begin`
 * captures the start value, where one is needed, and `apply` writes the value for a given
 * progress. Start registers the shared TweenState with TweenRunner, which drives it, so dropping
 * the handle does not stop the tween. Chained setters change that same state after it was
 * registered.
 */
#include "engine/tween/tween.h"

#include "engine/base/console.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/tween/tween_runner.h"

#include <cmath>

namespace engine {

Tween Tween::Start(Object* target, float seconds, std::function<void()> begin,
                   std::function<void(float, float)> apply) {
    Tween t;
    // The handle returned here has no state, so the setters, Kill and IsActive accept it and do
    // nothing.
    if (!target) {
        Console::Warning("TWEEN: a tween was asked for without a target; nothing moves");
        return t;
    }
    t.state_ = std::make_shared<TweenState>();
    t.state_->target.ResetObject(target);
    // A negative time becomes 0, which the runner completes on the first step after the delay.
    t.state_->duration = std::max(0.0f, seconds);
    t.state_->begin = std::move(begin);
    t.state_->apply = std::move(apply);
    TweenRunner::Current().Add(t.state_);
    return t;
}

Tween Tween::Move(RectTransform* rect, Vector2 to, float seconds) {
    // The start value is unknown until `begin` runs, so both callbacks share a heap cell for it.
    // They use `r` unchecked because the runner tests the target before calling them.
    auto from = std::make_shared<Vector2>();
    Ref<RectTransform> r(rect);
    return Start(
        rect, seconds, [r, from] { *from = r->anchoredPosition; },
        [r, from, to](float e, float) { r->anchoredPosition = Vector2::Lerp(*from, to, e); });
}

Tween Tween::Rotate(RectTransform* rect, float toDegrees, float seconds) {
    auto from = std::make_shared<float>();
    Ref<RectTransform> r(rect);
    // Angles are interpolated as plain numbers: from 350 to 10 turns back by 340 degrees, not on
    // by 20.
    return Start(
        rect, seconds, [r, from] { *from = r->localRotation; },
        [r, from, toDegrees](float e, float) { r->localRotation = *from + (toDegrees - *from) * e; });
}

Tween Tween::Scale(RectTransform* rect, Vector3 to, float seconds) {
    auto from = std::make_shared<Vector3>();
    Ref<RectTransform> r(rect);
    return Start(
        rect, seconds, [r, from] { *from = r->localScale; },
        [r, from, to](float e, float) { r->localScale = Vector3::Lerp(*from, to, e); });
}

Tween Tween::Shake(RectTransform* rect, float seconds, Vector2 strength, int vibrato) {
    struct ShakeData {
        Vector2 origin;
        std::uint64_t seed = 0;
    };
    auto data = std::make_shared<ShakeData>();
    Ref<RectTransform> r(rect);
    // The number of jolts over the whole tween, at least one: 0.5 seconds at 10 a second gives 5,
    // each lasting 0.2 of the progress.
    const float jolts = std::max(1.0f, seconds * static_cast<float>(std::max(1, vibrato)));
    Tween t = Start(
        rect, seconds,
        [r, data] {
            data->origin = r->anchoredPosition;
            // Drawn once per tween, so jolt n has the same offset whenever it is computed.
            data->seed = TweenRunner::Current().random().NextU64();
        },
        [r, data, strength, jolts](float, float raw) {
            if (raw >= 1) {
                r->anchoredPosition = data->origin;
                return;
            }
            // One offset per jolt, drawn from the jolt's number so each frame of a jolt agrees.
            RandomSource jolt(data->seed + static_cast<std::uint64_t>(raw * jolts));
            // The strength falls evenly with progress: a quarter of the way in, three quarters of
            // it are left.
            const float fade = 1 - raw;
            Vector2 offset{jolt.Range(-1.0f, 1.0f) * strength.x, jolt.Range(-1.0f, 1.0f) * strength.y};
            r->anchoredPosition = data->origin + offset * fade;
        });
    // The shake reads the raw progress, so a later SetEase does not change its movement.
    return t.SetEase(Ease::Linear);
}

Tween Tween::FadeGraphic(Graphic* graphic, float to, float seconds) {
    auto from = std::make_shared<float>();
    Ref<Graphic> r(graphic);
    // Only the alpha is written, so colour changes made meanwhile survive.
    return Start(
        graphic, seconds, [r, from] { *from = r->color.a; },
        [r, from, to](float e, float) { r->color.a = *from + (to - *from) * e; });
}

Tween Tween::Fade(Image* image, float to, float seconds) {
    return FadeGraphic(image, to, seconds);
}

Tween Tween::Fade(Text* text, float to, float seconds) {
    return FadeGraphic(text, to, seconds);
}

Tween Tween::Fade(CanvasGroup* group, float to, float seconds) {
    auto from = std::make_shared<float>();
    Ref<CanvasGroup> r(group);
    return Start(
        group, seconds, [r, from] { *from = r->alpha; },
        [r, from, to](float e, float) { r->alpha = *from + (to - *from) * e; });
}

Tween Tween::Value(Object* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    // There is no start value to capture, so `begin` stays empty; the runner checks for that.
    return Start(owner, seconds, nullptr,
                 [from, to, apply = std::move(apply)](float e, float) { apply(from + (to - from) * e); });
}

int Tween::Kill(const Object* target, bool complete) {
    // Null is stopped here because in the runner it would equal the target of a tween whose object
    // is gone.
    return target ? TweenRunner::Current().Kill(target, complete) : 0;
}

int Tween::ActiveCount() {
    return TweenRunner::Current().ActiveCount();
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!state_) return *this;
    // Any negative count means endless, and 0 counts as one run.
    state_->loops = loops < 0 ? -1 : std::max(1, loops);
    state_->loopType = type;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (state_) state_->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Holds one callback; a second call replaces the first.
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // Marks the state dead at once; the runner drops it from its list in a later sweep.
    if (state_) TweenRunner::Finish(*state_, complete);
}

bool Tween::IsActive() const {
    return state_ && !state_->dead && state_->target.GetObject();
}

} // namespace engine

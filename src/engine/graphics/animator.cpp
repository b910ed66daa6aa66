/*
 * Plays keyed states on an object's rectangle, alpha and sprite. Play picks a state and shows its
 * first pose, Update advances the time and hands it to Apply, and Apply samples each property on
 * its own. A state that does not loop ends in Finish, which tells the listeners and may start the
 * next state. A description must be loaded or set before a state can play.
 */
#include "engine/graphics/animator.h"

#include "engine/base/console.h"
#include "engine/base/time.h"
#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"

#include <cmath>

namespace engine {

namespace {
// The value of one property at time t, interpolated between the keys that set it.
template <class T, class Get>
std::optional<T> Sample(const std::vector<AnimatorKey>& keys, float t, Get&& get) {
    // Keys must be sorted by time, as the first one later than t ends the search. Keys 0 at time 0
    // and 10 at time 1 give 2.5 at t = 0.25. Before the first key its value holds, after the last
    // key that one's; no key at all gives empty.
    const AnimatorKey* before = nullptr;
    for (auto& k : keys) {
        if (!get(k)) continue;
        if (k.time <= t) {
            before = &k;
            continue;
        }
        if (!before) return *get(k);
        float span = k.time - before->time;
        float u = span > 0 ? (t - before->time) / span : 1;
        return *get(*before) + (*get(k) - *get(*before)) * u;
    }
    if (before) return *get(*before);
    return std::nullopt;
}
} // namespace

// The name "onFinished" is bound to onFinishedBindings, not to the onFinished member that passes
// the state name.
void Animator::Describe(Fields<Animator>& f) {
    f.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("onFinished", &Animator::onFinishedBindings)
        .method("SetTrigger", &Animator::SetTrigger)
        .method("Play", &Animator::Play)
        .method("Stop", &Animator::Stop);
}

void Animator::Awake() {
    // A description given through SetDescription beforehand takes precedence over the controller
    // path.
    if (!description_ && !controller.empty()) description_ = AnimatorDescription::Load(controller.path);
    if (description_ && !description_->defaultState.empty()) Play(description_->defaultState);
}

void Animator::SetDescription(AnimatorDescription description) {
    description_ = std::move(description);
}

void Animator::SetTrigger(const std::string& name) {
    if (!description_) {
        Console::Warning("ANIMATOR: \"" + gameObject()->Path() + "\" has no description for trigger \"" +
                         name + "\"");
        return;
    }
    auto it = description_->triggers.find(name);
    // A name without a trigger entry is tried as a state name.
    Play(it != description_->triggers.end() ? it->second : name);
}

bool Animator::Play(const std::string& state) {
    const AnimatorState* s = description_ ? description_->FindState(state) : nullptr;
    if (!s) {
        Console::Warning("ANIMATOR: \"" + gameObject()->Path() + "\" has no state or trigger \"" + state +
                         "\"");
        return false;
    }
    current_ = state;
    time_ = 0;
    playing_ = true;
    // Taken before Apply moves the object, since relative states add their keys to it; a replay
    // therefore starts from wherever the object is now.
    startPosition_ = rectTransform()->anchoredPosition;
    Apply(*s, 0);
    return true;
}

void Animator::Update() {
    if (!playing_ || !description_) return;
    const AnimatorState* s = description_->FindState(current_);
    if (!s) return;
    time_ += Time::deltaTime() * speed;
    float length = s->length();
    if (s->loop && length > 0) {
        // Wraps the time: with length 2, time 5 shows the pose at 1. A looping state of zero
        // length falls through and finishes at once.
        Apply(*s, std::fmod(time_, length));
        return;
    }
    if (time_ < length) {
        Apply(*s, time_);
        return;
    }
    // The time may have overshot, so the exact end pose is set before anyone is told.
    Apply(*s, length);
    Finish(*s);
}

void Animator::Finish(const AnimatorState& state) {
    playing_ = false;
    // Copied because a listener may call SetDescription and replace the states that `state` refers
    // to.
    std::string finished = state.name;
    std::string next = state.next;
    onFinished.Invoke(finished);
    onFinishedBindings.Invoke();
    // A listener that called Play has set playing_ again, and its choice wins over the next state.
    if (!next.empty() && !playing_) Play(next);
}

void Animator::Apply(const AnimatorState& state, float t) {
    auto* rt = rectTransform();
    const auto& keys = state.keys;
    if (auto p = Sample<Vector2>(keys, t, [](const AnimatorKey& k) { return k.position; }))
        rt->anchoredPosition = state.relative ? startPosition_ + *p : *p;
    if (auto s = Sample<Vector2>(keys, t, [](const AnimatorKey& k) { return k.scale; }))
        rt->localScale = {s->x, s->y, rt->localScale.z};
    if (auto r = Sample<float>(keys, t, [](const AnimatorKey& k) { return k.rotation; }))
        rt->localRotation = *r;
    if (auto a = Sample<float>(keys, t, [](const AnimatorKey& k) { return k.alpha; })) {
        // A canvas group takes the alpha when there is one; otherwise each graphic on this object
        // gets it, and children are not touched.
        if (auto* group = GetComponent<CanvasGroup>())
            group->alpha = *a;
        else
            for (auto* g : gameObject()->GetComponents<Graphic>())
                g->color.a = *a;
    }
    const std::string* sprite = nullptr;
    // Sprites are not blended: the last key at or before t holds until the next one.
    for (auto& k : keys)
        if (k.sprite && k.time <= t) sprite = &*k.sprite;
    if (!sprite) return;
    auto* image = GetComponent<Image>();
    // Loads only when the path differs, so a held sprite is not loaded again every frame.
    if (image && (!image->sprite || image->sprite->texturePath != *sprite))
        image->sprite = Sprite::Load(*sprite);
}

} // namespace engine

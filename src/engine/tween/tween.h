#pragma once
// Tweens: a value of a target driven over time.
//
//   Tween::Move(rect, {0, 120}, 0.4f).SetEase(Ease::OutQuad).OnComplete([] { ... });
//   Tween::Kill(rect);
//
// A tween takes its start value when its delay is over, advances in the engine's tween
// phase (from the frame it was made in) by the scaled frame time, and ends with its exact
// end value and then its completion callback. It dies silently with its target.
#include "engine/base/math_types.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_state.h"

#include <functional>
#include <memory>

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Text;

class Tween {
public:
    Tween() = default;

    // The anchored position to `to`.
    static Tween Move(RectTransform* rect, Vector2 to, float seconds);
    // The rotation about z to `toDegrees` (counter-clockwise; no wrapping, 360 turns once).
    static Tween Rotate(RectTransform* rect, float toDegrees, float seconds);
    static Tween Scale(RectTransform* rect, Vector3 to, float seconds);
    // Shakes the anchored position around where it was, `vibrato` jolts a second, fading to rest;
    // it ends exactly where it started.
    static Tween Shake(RectTransform* rect, float seconds, Vector2 strength, int vibrato = 10);
    // The alpha of the image's, text's or group's colour to `to`.
    static Tween Fade(Image* image, float to, float seconds);
    static Tween Fade(Text* text, float to, float seconds);
    static Tween Fade(CanvasGroup* group, float to, float seconds);
    // Any number from `from` to `to`; `apply` receives each value. Dies with `owner`.
    static Tween Value(Object* owner, float from, float to, float seconds, std::function<void(float)> apply);

    // Stops every tween on `target` (a component or its game object's rect), leaving values
    // where they are, or setting end values and calling callbacks when `complete`. How many.
    static int Kill(const Object* target, bool complete = false);
    // Live tweens of the running engine.
    static int ActiveCount();

    Tween& SetEase(Ease ease);
    // Seconds before it starts (and takes its start value).
    Tween& SetDelay(float seconds);
    // `loops` runs in all (-1: endless); Yoyo runs every second leg backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on real frame time, so a paused game (time scale 0) still animates it.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& OnComplete(std::function<void()> callback);
    // Stops this tween (see Kill above).
    void Kill(bool complete = false);
    // True until it ended, was killed or lost its target.
    bool IsActive() const;

private:
    static Tween FadeGraphic(Graphic* graphic, float to, float seconds);
    static Tween Start(Object* target, float seconds, std::function<void()> begin,
                       std::function<void(float, float)> apply);
    std::shared_ptr<TweenState> state_;
};

} // namespace engine

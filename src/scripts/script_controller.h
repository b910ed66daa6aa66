#pragma once
// A script object placed in a location by its authors: a group of animated scene objects that
// rules start, stop, fade and make findable or not as one. When every object's animation has
// ended it raises didScriptFinished with its own name, once.
#include "app/game_settings.h"
#include "objects/keypoint_animation_owner.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class ScriptController : public engine::Behaviour, public KeypointAnimationOwner {
public:
    // Fades step at 60 steps a second of their duration, one step each 0.015 s.
    static constexpr float fadeStepsPerSecond = 60;

    std::vector<engine::Ref<engine::GameObject>> scriptObjects;
    GameSettings::ItemType type = GameSettings::ItemType::passive;
    bool isEnded = false;

    static void Describe(engine::Fields<ScriptController>& f);

    // Every object's animation starts at the next frame.
    void StartAnimation();
    void StopAnimation();
    // Every findable object among them takes `value`.
    void SetType(GameSettings::ItemType value);
    // Fades every picture from clear to `value` over `duration` seconds.
    void SetAlpha(float value, float duration);
    void CheckForEndOfAllAnimations() override;

    // Steps of a fade of `duration` seconds: at least one.
    static int FadeSteps(float duration);

private:
    engine::Routine Fade(float value, float duration);
};

} // namespace game

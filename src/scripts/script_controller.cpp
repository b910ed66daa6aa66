/*
 * Passes one order on to a group of scene objects: starting, stopping, setting the pick type and
 * fading each walk scriptObjects and skip entries that are null or lack the component concerned.
 * Starting only sets a flag on each animation, while a fade runs as a routine that writes picture
 * alphas step by step. CheckForEndOfAllAnimations reads the animations' own isEnded flags and
 * raises one event for the group, with the controller's isEnded as its guard.
 */
#include "scripts/script_controller.h"

#include "objects/animated_item_controller.h"
#include "play/pick_item.h"
#include "rules/game_play_manager.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/image.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
AnimatedItemController* AnimationOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<AnimatedItemController>() : nullptr;
}
} // namespace

void ScriptController::Describe(engine::Fields<ScriptController>& f) {
    f.field("scriptObjects", &ScriptController::scriptObjects)
        .field("type", &ScriptController::type,
               {{"passive", GameSettings::ItemType::passive},
                {"active", GameSettings::ItemType::active},
                {"latent", GameSettings::ItemType::latent}})
        .method("StartAnimation", &ScriptController::StartAnimation)
        .method("StopAnimation", &ScriptController::StopAnimation);
}

void ScriptController::StartAnimation() {
    for (const auto& object : scriptObjects)
        if (AnimatedItemController* animation = AnimationOf(object)) animation->triggerActive = true;
}

void ScriptController::StopAnimation() {
    for (const auto& object : scriptObjects)
        if (AnimatedItemController* animation = AnimationOf(object)) animation->StopAnimation();
}

void ScriptController::SetType(GameSettings::ItemType value) {
    type = value;
    for (const auto& object : scriptObjects)
        if (auto* pick = object ? object->GetComponent<PickItem>() : nullptr) pick->type = value;
}

// 0.5 s gives 30 steps and 0.01 s gives ceil(0.6) = 1. Zero or a negative duration also gives 1,
// which keeps the division in Fade away from zero.
int ScriptController::FadeSteps(float duration) {
    return std::max(static_cast<int>(std::ceil(duration * fadeStepsPerSecond)), 1);
}

void ScriptController::SetAlpha(float value, float duration) {
    StartRoutine(Fade(value, duration));
}

engine::Routine ScriptController::Fade(float value, float duration) {
    const int steps = FadeSteps(duration);
    for (int i = 0; i < steps; ++i) {
        // Every fade starts from clear, whatever the pictures showed before.
        for (const auto& object : scriptObjects) {
            auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
            // For a value of 0.8 in 4 steps the alphas are 0.2, 0.4, 0.6 and 0.8: counting from i
            // + 1 makes the last step land on the value itself. Only alpha changes, the picture
            // keeps its colour.
            if (image) image->color.a = value * static_cast<float>(i + 1) / static_cast<float>(steps);
        }
        co_await engine::Wait(AnimatedItemController::secondsPerStep);
    }
}

void ScriptController::CheckForEndOfAllAnimations() {
    if (isEnded) return;
    // An object without an animation does not hold the group back, and an empty list counts as
    // ended because all_of is true for it.
    const bool all = std::all_of(scriptObjects.begin(), scriptObjects.end(), [](const auto& object) {
        const AnimatedItemController* animation = AnimationOf(object);
        return !animation || animation->isEnded;
    });
    if (!all) return;
    // Set before the event is raised, so a rule that answers it and leads back here does not raise
    // it a second time.
    isEnded = true;
    if (GamePlayManager* rules = GamePlayManager::Instance.Get())
        rules->RiseEvent(Rule::EventType::ET_didScriptFinished, engine::SceneManager::Get().GetActiveScene(),
                         name(), gameObject());
}

} // namespace game

/*
 * Starts and stops keypoint animations on behalf of rules, fades and the find game. Install puts
 * the two action handlers and a fade participant into an action table, while ProvideStopper
 * publishes the service. Their calls end in StartOn, StopOn or StopAndDisable, which do nothing
 * for a null actor or one without an animation.
 */
#include "objects/keypoint_actions.h"

#include "objects/animated_item_controller.h"
#include "play/keypoint_animation_service.h"
#include "rules/action_context.h"
#include "rules/action_handlers.h"
#include "rules/fade_participant.h"

#include "engine/base/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <memory>

namespace game {

using T = GPAction::ActType;

namespace {
class Stopper : public KeypointAnimationService {
public:
    void StopKeypointAnimation(engine::GameObject* item) override { KeypointActions::StopAndDisable(item); }
};

class FadeStopsAnimation : public FadeParticipant {
public:
    // Neither number is used, so a fade to whatever opacity stops the animation.
    void OnSetAlpha(engine::GameObject* item, float, float) override {
        KeypointActions::StopAndDisable(item);
    }
};

AnimatedItemController* AnimationOf(engine::GameObject* actor) {
    return actor ? actor->GetComponent<AnimatedItemController>() : nullptr;
}
} // namespace

void KeypointActions::Install(ActionHandlers& table) {
    table.Register(T::AT_Start, &Start);
    table.Register(T::AT_Stop, &Stop);
    table.AddFadeParticipant(std::make_unique<FadeStopsAnimation>());
}

void KeypointActions::ProvideStopper() {
    // The stopper belongs to the run, so repeated calls provide the same object.
    engine::ProvideService<KeypointAnimationService>(&engine::Run<Stopper>());
}

bool KeypointActions::StartOn(engine::GameObject* actor) {
    AnimatedItemController* animation = AnimationOf(actor);
    if (!animation) return false;
    // StopAndDisable leaves the component disabled, so a later start has to enable it as well as
    // set the trigger.
    animation->SetEnabled(true);
    animation->triggerActive = true;
    return true;
}

bool KeypointActions::StopOn(engine::GameObject* actor) {
    AnimatedItemController* animation = AnimationOf(actor);
    if (!animation) return false;
    animation->StopAnimation();
    return true;
}

void KeypointActions::StopAndDisable(engine::GameObject* actor) {
    AnimatedItemController* animation = AnimationOf(actor);
    if (!animation) return;
    animation->StopAnimation();
    animation->SetEnabled(false);
}

void KeypointActions::Start(const ActionContext& context) {
    StartOn(context.actor);
}

void KeypointActions::Stop(const ActionContext& context) {
    StopOn(context.actor);
}

} // namespace game

#pragma once
// What rules and the find game do to keypoint animations: the action `start` enables an
// actor's animation and triggers it (it goes on at the next frame), `stop` stops it where it
// is, a rule's fade stops and disables it, and a found item's animation is stopped and
// disabled (KeypointAnimationService). The scripts folder widens `start` and `stop` to its
// script objects and rule-started scripts.
namespace engine {
class GameObject;
}

namespace game {

class ActionHandlers;
struct ActionContext;

class KeypointActions {
public:
    static void Install(ActionHandlers& table);
    // Makes this run's KeypointAnimationService known (every animation does as it wakes).
    static void ProvideStopper();

    // True when the actor has a keypoint animation (now enabled and triggered).
    static bool StartOn(engine::GameObject* actor);
    // True when the actor has a keypoint animation (now stopped).
    static bool StopOn(engine::GameObject* actor);
    // Stops and disables the actor's keypoint animation, if it has one.
    static void StopAndDisable(engine::GameObject* actor);

    static void Start(const ActionContext& context);
    static void Stop(const ActionContext& context);
};

} // namespace game

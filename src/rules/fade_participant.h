#pragma once
// What other parts of the game add to a rule's fade of a scene object (hide, show, opacity):
// the twin pictures of a difference fade along, a findable item stops or starts catching
// taps, the key resting on a place fades with it, an animation is stopped. Each part adds its
// participant to the run's action table (ActionHandlers::AddFadeParticipant), from its
// installer or for as long as its component lives; the executor asks all of them in order.
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class FadeParticipant {
public:
    virtual ~FadeParticipant() = default;

    // Objects that take the same fade as the actor (the other side's twin in a differences game).
    virtual void AddTwins(engine::GameObject* /*actor*/, std::vector<engine::GameObject*>& /*targets*/) {}
    // Called for each target before its fade starts (an item becomes latent at opacity 0).
    virtual void BeforeFade(engine::GameObject* /*target*/, float /*opacity*/) {}
    // Objects that fade together with one target (the key on a place).
    virtual void AddCompanions(engine::GameObject* /*target*/, std::vector<engine::GameObject*>& /*out*/) {}
    // Called as SetAlpha starts on an item (a keypoint animation stops, a script fades itself).
    virtual void OnSetAlpha(engine::GameObject* /*item*/, float /*alpha*/, float /*duration*/) {}
};

} // namespace game

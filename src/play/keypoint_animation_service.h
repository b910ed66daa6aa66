#pragma once
// What the find game asks of keypoint animations: their part provides it while it lives.
namespace engine {
class GameObject;
}

namespace game {

class KeypointAnimationService {
public:
    virtual ~KeypointAnimationService() = default;
    // Stops and disables a keypoint animation on the item, if it has one.
    virtual void StopKeypointAnimation(engine::GameObject* item) = 0;
};

} // namespace game

#pragma once
// The pause of a scene timer that is not the find game's (the pairs game's, the puzzle's): the
// rules' stopscenetimer uses it when the scene has no find logic. That game provides it while it
// lives.
namespace game {

class SceneTimerService {
public:
    virtual ~SceneTimerService() = default;
    // False when there was no timer to stop.
    virtual bool StopSceneTimer() = 0;
};

} // namespace game

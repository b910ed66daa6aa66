#pragma once
// How the end of a level tells the scene's rules that the location is solved: the rule
// dispatcher provides it while it lives and raises its didSceneCompleted event.
#include <string>

namespace game {

class SceneCompletedService {
public:
    virtual ~SceneCompletedService() = default;
    // Raises didSceneCompleted for `sceneName` with no actor; what the rule answers is not used.
    virtual void RaiseSceneCompleted(const std::string& sceneName) = 0;
};

} // namespace game

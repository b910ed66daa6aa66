#pragma once
// What the scene flow asks of the scene's rule dispatcher, which lives in a folder above this
// one: the dispatcher provides itself while it lives (engine::FindService<SceneRules>()), and a
// scene without one has no rules to load or raise.
#include <string>

namespace game {

class SceneRules {
public:
    virtual ~SceneRules() = default;
    // Replaces the scene's rules with those of "Images/<sceneFolder>/gameplay"; true when some
    // were read. A broken rule is reported with its file and line by the reader.
    virtual bool LoadRulesForScene(const std::string& sceneMapName, const std::string& sceneFolder) = 0;
    // Raises the rule event of that keyword ("didSceneLoad") in the scene with no actor; true
    // when the rule that answered asks the raiser to skip its standard work.
    virtual bool RiseSceneEvent(const std::string& eventKeyword, const std::string& sceneName) = 0;
};

} // namespace game

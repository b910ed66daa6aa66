#pragma once
// The rule actions on scripts: `start` starts an actor's keypoint animation, else its script
// object (ScriptController), else, when no object has the actor's name, the script the level
// file names for it (the `items` entry whose actionId is the actor) on the scene's script
// panel; `stop` stops an animation or a script object; a rule's fade also fades a script
// object's pictures; `scriptingmode` clears the panel's script, shows the panel and pauses
// the game (in a location with its in-scene controls).
#include <string>

namespace game {

class ActionHandlers;
struct ActionContext;
class SetupLoadscreenSceneManager;

class ScriptActions {
public:
    static void Install(ActionHandlers& table);
    static void Start(const ActionContext& context);
    static void Stop(const ActionContext& context);
    static void ScriptingMode(const ActionContext& context);

    // The script file the active scene's level file names for `actorId`; empty when none.
    static std::string ScriptForActor(const std::string& actorId, std::string& folder);
    // The scene's script panel, shown or hidden; null when the scene has none.
    static SetupLoadscreenSceneManager* ScenePanel();

private:
    static void StartSceneScript(const std::string& actorId);
};

} // namespace game

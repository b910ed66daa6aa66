#pragma once
// What the application asks of the scene's game logic (the find game, and the pairs and
// differences games built on it), which lives in a folder above this one. The logic provides
// itself while it lives (engine::FindService<SceneGameLogic>()); a scene without one (the
// menus, the loading screen) is left alone.
namespace game {

class SceneGameLogic {
public:
    virtual ~SceneGameLogic() = default;
    // A didSceneLoad rule runs the opening: the logic skips its standard start once.
    virtual void SetCancelStandardLogic(bool value) = 0;
    // Stops (true) or restarts the score timer.
    virtual void PauseGame(bool value) = 0;
    // Taps on the scene stop counting toward misses and the black screen (true), or count again.
    virtual void IgnoreClicking(bool value) = 0;
    // The opening script has played (in the loading screen): the clocks may start.
    virtual void SetPrescriptEnd() = 0;
};

} // namespace game

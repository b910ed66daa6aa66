#pragma once
// The map's script canvas builds and starts its script when asked: the menu asks once it has
// been closed for the first time, so the story goes on over the map. The script panel's
// loader answers it on an object under the canvas; a canvas without one is only shown.
namespace game {

class ScriptPanelLoader {
public:
    virtual ~ScriptPanelLoader() = default;
    virtual void SetupLoadscreen() = 0;
};

} // namespace game

#pragma once
// What the game asks of a panel's opening and closing animation: a dialog opens with a short
// grow and closes with a fade. The animation script lives in the interface layer and derives
// from this; a panel without one simply shows and hides.
namespace engine {
class GameObject;
}

namespace game {

class PanelFade {
public:
    virtual ~PanelFade() = default;
    // Restores the panel's opacities and plays the opening (resetPanel and openPanel).
    virtual void StartOpen() = 0;
    // Plays the fade-out (hidePanel); the panel stays active, the caller hides it.
    virtual void StartHide() = 0;

    // The panel's animation script; null when it has none (or no panel is given).
    static PanelFade* Of(const engine::GameObject* panel);
};

} // namespace game

#pragma once
// The three switches of a dialog panel's open and hide animation. Any part of the game opens
// or closes a panel by setting one of them on the panel's animation component (in the
// interface folder), which acts on it in its next frame and clears it:
//
//   if (auto* fade = panel->GetComponent<PanelFadeSwitches>()) fade->openPanel = true;
namespace game {

class PanelFadeSwitches {
public:
    virtual ~PanelFadeSwitches() = default;
    // Grow the panel's content from 0.3 to full size.
    bool openPanel = false;
    // Fade the panel out (it stays active; the caller hides it when it wants).
    bool hidePanel = false;
    // Give the panel back the opacities it had when it was created (after a hide).
    bool resetPanel = false;
};

} // namespace game

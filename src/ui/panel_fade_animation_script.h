#pragma once
// A dialog panel's open and close: it opens by growing its content from 0.3 to full size in
// fourteen frames and closes by fading (a canvas group at once, otherwise pictures and texts
// in about fifteen frames, texts three times faster). Other parts set one of the switches
// (PanelFadeSwitches) and the panel acts on it in its next frame.
#include "app/panel_fade_switches.h"

#include "engine/core/component.h"
#include "engine/core/routine.h"

#include <vector>

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
template <class T> class Fields;
} // namespace engine

namespace game {

class PanelFadeAnimationScript : public engine::Behaviour, public PanelFadeSwitches {
public:
    // Cleared when the panel sits inside another animated panel.
    bool applyScaling = true;
    // The opacities the panel was made with (the canvas group's, or each picture's and text's
    // in the order the panel lists them, inactive ones included).
    float canvasGroupAlphaValue = 1;
    std::vector<float> imagesAlphaValue;
    std::vector<float> textAlphaValue;

    static constexpr float closedScale = 0.3f;
    static constexpr float openStep = 0.05f;
    static constexpr float fadeStep = 0.01f;
    static constexpr float textFadeFactor = 3;

    static void Describe(engine::Fields<PanelFadeAnimationScript>& f);
    void Awake() override;
    void Update() override;

    // The panel's content: its first child (null when it has none).
    engine::RectTransform* Content() const;

private:
    engine::Routine OpenRoutine();
    engine::Routine HideRoutine();
    void ScaleContent(float scale);
    void RememberOpacities();
    void RestoreOpacities();
    std::vector<engine::Graphic*> Pictures() const;
    std::vector<engine::Graphic*> Texts() const;
    engine::CanvasGroup* Group() const;
};

} // namespace game

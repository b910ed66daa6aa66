#pragma once
// The level canvas' zoom: pinch, mouse wheel and the keys Z and X change the scale factor of
// the canvas' scaler (every object on the canvas scales together), keyboard and gamepad axes
// pan a plain level's scroll view, and the smallest zoom follows the screen and the HUD bar.
// The largest is GUIParameters::maxZoom (3 on phones); the keys never go below 1, while pinch
// and wheel stop at minScale.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class CanvasScaler;
class GameObject;
class InputState;
class RectTransform;
class ScrollRect;
template <class T> class Fields;
} // namespace engine

namespace game {

class GUIParameters;
struct ScreenSizeEventArgs;

// The end-of-level dialog of the scene (the dialog of the EndGame on "GameController"); null
// when the scene has none.
engine::GameObject* EndDialog();

class ZoomCanvas : public engine::Behaviour {
public:
    float horizontalSpeed = 1500;
    float verticalSpeed = 1500;
    engine::Ref<engine::CanvasScaler> canScal;
    bool scrollIsEnabled = true;
    // The squared distance from the screen origin a pinch's previous point must exceed.
    int touchDelta = 16;
    float minScale = 0.85f;
    engine::Ref<engine::GameObject> endScreen;
    // The scroll view's content (a plain level only: a panorama scrolls itself).
    engine::Ref<engine::RectTransform> scrollContent;

    static void Describe(engine::Fields<ZoomCanvas>& f);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetScrollEnabled(bool value);
    void SetScaleFactor(float scale);
    float scaleFactor() const;
    // Centres the view and eases the zoom back to the smallest in half a second.
    void AdjustZooming();
    void ZoomOut(float time);
    engine::Routine ZoomToOrigine(float time);
    // The smallest zoom for the scene as it is now (and the scale factor it implies).
    void CalculateMinScale();

    // One frame of input, as Update runs it; tests call it with a state of their own.
    void Step(const engine::InputState& input, float dt);

    // --- the sums the steps make, for tests ---
    // Z and X: one tenth a press, kept in [1, maxZoom].
    static float KeyZoom(float scale, bool zoomOut, bool zoomIn, float maxZoom);
    // A pinch: the scale eases toward s + (d1 - d0) / 2 over the frame.
    static float PinchZoom(float scale, float previousDistance, float distance, float dt, float minScale,
                           float maxZoom);
    static float WheelZoom(float scale, float wheel, float minScale, float maxZoom);
    // The smallest zoom of a picture of `aspectPicture` (width / height) on a screen of
    // `aspectScreen`; `difference` for two pictures side by side.
    static float MinScaleFor(bool panorama, bool difference, float aspectScreen, float aspectPicture,
                             float minZoom);

private:
    bool EndScreenShown() const;
    engine::ScrollRect* Scroll() const;
    void StepKeys(const engine::InputState& input);
    void StepMouse(const engine::InputState& input, float dt);
    void StepTouches(const engine::InputState& input, float dt);
    void OnScreenSizeChanged(GUIParameters* source, const ScreenSizeEventArgs& args);

    engine::Ref<GUIParameters> screen_;
    int screenListener_ = 0;
};

} // namespace game

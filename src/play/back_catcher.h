#pragma once
// The background's tap catcher, added at run time to the parent of the findable objects
// together with a transparent button whose click calls OnBackgroundTap. Players on touch
// screens miss small objects by a few millimetres, so a background tap goes to the nearest
// object the player can find when it is within half a centimetre of it (two thirds in a
// panorama) and its picture is opaque at the point nearest the tap; a tap farther from
// everything is a miss toward the rapid-tap penalty.
#include "app/play_logic_service.h"
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
class VirtualCursorInputModule;
template <class T> class Fields;
} // namespace engine

namespace game {

class BackCatcher : public engine::Behaviour {
public:
    // The camera of "CameraLeft" when the catcher's object is tagged "LeftBackground", of
    // "CameraRight" for "RightBackground" (the differences game's two pictures); null: the screen.
    engine::Ref<engine::Camera> activeCamera;
    // The virtual-cursor module on "EventSystem", when the platform brings one.
    engine::Ref<engine::VirtualCursorInputModule> input;
    // Taken when the catcher starts.
    bool isPanorama = false;

    // Fractions of a centimetre a tap may miss an object by.
    static constexpr float toleranceCm = 0.5f;
    static constexpr float panoramaToleranceCm = 0.66f;

    static void Describe(engine::Fields<BackCatcher>& f);
    void Awake() override;
    void Start() override;

    // Handles the pointer's current position as a tap on the background.
    void OnBackgroundTap();
    // Forwards a tap (in the catcher's lower-left coordinates) to the nearest candidate when
    // it is closer than `criticalDistance` and opaque there; counts a miss when none is.
    void ProcessForFindScene(engine::Vector2 tap, float criticalDistance);
    // How far, in screen pixels, a background tap may miss an object and still find it, on a
    // screen of `dpi` (the same measure OnBackgroundTap uses; the --dev overlay draws it).
    static float TolerancePixels(float dpi, bool panorama);
    // The same for this catcher on the current screen.
    float TolerancePixels() const;
    // Whether the target's picture (with an alpha hit test) is opaque at the point of its
    // rectangle nearest to `point`; false for a target without such a picture.
    static bool CheckPointForRaycastMask(const engine::GameObject* target, engine::Vector2 point);

private:
    // The tolerance in local units: `localPer100Pixels` is what 100 screen pixels measure in
    // the catcher's space; a dpi of 0 (unknown) counts as 240, others are kept to 40..640.
    static float CriticalDistance(float localPer100Pixels, float dpi, bool panorama);
    // The target's rectangle in its parent's lower-left coordinates (from its anchors and the
    // parent's upper-right offset in a panorama).
    static engine::Rect CandidateRect(const engine::GameObject* target, bool panorama);
    // 0 inside the rectangle, else the distance to its nearest edge or corner.
    static float DistanceToRect(engine::Vector2 point, const engine::Rect& rect);
    TapSide Side() const;
    engine::Vector2 PointerPosition() const;
    // The screen point in the catcher's own space (origin at its pivot), through activeCamera.
    engine::Vector2 ToLocal(engine::Vector2 screen) const;
    std::vector<engine::GameObject*> Candidates() const;
    static engine::GameObject* FallbackButton();
    static bool IsActiveFindable(const engine::GameObject* target);
    static void CountMiss();
};

} // namespace game

#pragma once
// The town map's zoom and pan: the zoom limits follow the screen's shape and the map's, the
// wheel and a two-finger pinch zoom, a drag or the gamepad's sticks pan. The map never leaves
// the screen: wherever it is moved or zoomed, its edges stay at or beyond the screen's.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/pointer_handlers.h"

namespace engine {
class GameObject;
class RectTransform;
template <class T> class Fields;
} // namespace engine

namespace game {

class GUIParameters;
struct ScreenSizeEventArgs;

class MapZoom : public engine::Behaviour, public engine::IDragHandler {
public:
    float horizontalSpeed = 1000;
    float verticalSpeed = 1000;
    float currentScale = 1;
    float minScale = 1;
    float maxScale = 2;
    // While either is open the gamepad does not move the map.
    engine::Ref<engine::GameObject> energyDialog;
    engine::Ref<engine::GameObject> stand;

    // How much of the pinch's change of finger distance (pixels) becomes scale.
    static constexpr float pinchFactor = 0.5f;
    // Wheel steps per unit of scale.
    static constexpr float wheelSteps = 20;

    static void Describe(engine::Fields<MapZoom>& f);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnDrag(engine::PointerEventData& data) override;

    // Recomputes the zoom limits for the screen; the screen-size event calls it.
    void AdjustZooming(GUIParameters* source, const ScreenSizeEventArgs& args);
    // max(the game's start scale, screen aspect / map aspect): the smallest scale at which
    // the map, fitted to the screen's height, also covers its width.
    static float BaseScale(engine::Vector2 screen, engine::Vector2 map);
    // The largest distance the map's centre may move from the screen's centre on each axis.
    static engine::Vector2 PanLimit(engine::Vector2 mapSize, float scale, engine::Vector2 viewSize);

    // The rectangle's centre, and the rectangle, in the map's own units (origin at the map's
    // centre, before the map's scale).
    engine::Vector2 MapPoint(const engine::RectTransform& r) const;
    engine::Rect MapRect(const engine::RectTransform& r) const;
    // Moves the map so that `mapPoint`, at `factor` times its distance from the centre, is in
    // the middle of the screen, as far as the map's edges allow.
    void CentreOn(engine::Vector2 mapPoint, float factor);
    // Scales the map on all axes within the limits; currentScale takes the result.
    void SetScale(float scale);
    // Moves the map by `offset` (parent units), kept on the screen.
    void MoveBy(engine::Vector2 offset);

private:
    void ListenToScreenSize();
    void AdjustTo(float screenWidth, float screenHeight);
    void ZoomByWheel(float wheel);
    void ZoomByPinch(float dt);
    void MoveByGamepad(float dt);
    void KeepOnScreen();
    engine::Vector2 MapSize() const;
    engine::Vector2 ViewSize() const;
    engine::Ref<GUIParameters> source_;
    int listener_ = 0;
};

} // namespace game

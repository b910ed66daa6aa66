#pragma once
// The endless horizontal panorama: the scroll view's panel moves freely sideways, and every
// picture tile and scene object listed in buttonsArray that drifts further than wrapDistance
// (in unzoomed picture units) from the centre marker jumps by one picture width to the other
// side, out of sight, so the street never ends. The vertical scroll is kept within `offset`,
// which grows as the player zooms in. Objects are placed in unzoomed picture units and scaled
// by the scene picture's cover zoom (LevelController on "BackgroundArt"). One per scene: a
// second one removes itself. While it lives the scene is a panorama (PanoramaService,
// SceneViewService) and the rules' zoom moves its panel (ZoomSurfaceService).
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "play/panorama_service.h"
#include "play/scene_view_service.h"
#include "rules/zoom_surface_service.h"

#include <vector>

namespace engine {
class CanvasScaler;
class GameObject;
class RectTransform;
template <class T> class Fields;
} // namespace engine

namespace game {

class GUIParameters;
struct ScreenSizeEventArgs;

class PanoramaScrollingManager : public engine::Behaviour,
                                 public PanoramaService,
                                 public SceneViewService,
                                 public ZoomSurfaceService {
public:
    static inline engine::Ref<PanoramaScrollingManager> Instance;

    float offset = 0;
    engine::Ref<engine::RectTransform> scrollPanel;
    std::vector<engine::Ref<engine::GameObject>> buttonsArray;
    engine::Ref<engine::RectTransform> center;
    // One picture width and height, unzoomed: the jump of a wrapping object.
    engine::Vector2 sizeBG;
    // How far from the centre an object may drift, in unzoomed picture units.
    float wrapDistance = 4000;
    std::vector<float> distance;
    float kZoom = 1;
    float currentZoom = 0;
    float currentScaleFactor = 0;
    engine::Ref<engine::CanvasScaler> scaler;
    std::vector<engine::Vector2> buttonsStartPosition;
    std::vector<engine::Vector2> sizeStartValue;
    engine::Ref<engine::GameObject> endScreen;

    static void Describe(engine::Fields<PanoramaScrollingManager>& f);
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool IsPanorama() const override { return true; }
    std::unique_ptr<ZoomSurface> SurfaceFor(engine::GameObject* levelCanvas) override;

    // Places every object at its recorded place and size times the cover zoom, when the zoom
    // changed since it was last applied.
    void AdjustZooming();
    // The vertical limit for the canvas' scale factor now.
    void CalculateOffset();
    // The vertical limit for a picture `height` units tall (zoomed) at scale factor s.
    static float OffsetFor(float height, float scale, float minZoom);
    // Moves wrapping objects that drifted past the limit; one frame of the panorama.
    void Wrap();
    // Keeps the panel's vertical position within the offset.
    void ClampVertical();

    // Where the panel goes to show `object` in the middle (vertically no further than offset).
    engine::Vector2 PanelTargetFor(const engine::GameObject* object) const;
    // Moves the panel to show `object` over `time` seconds after `delay` (the hint's scroll).
    void ScrollToObject(engine::GameObject* object, float time, float delay);

private:
    void RecordStart();
    float WorldPerUnit() const;
    void OnScreenSizeChanged(GUIParameters* source, const ScreenSizeEventArgs& args);
    engine::Routine AdjustZoomingSoon();
    engine::Routine MovePanel(engine::Vector2 target, float time, float delay);

    engine::Ref<GUIParameters> screen_;
    int screenListener_ = 0;
    bool provided_ = false;
};

} // namespace game

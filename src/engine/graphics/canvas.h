#pragma once
// A surface of interface objects. A root canvas spans the screen (screen overlay) or
// its camera's viewport (screen camera); its rectangle is that area divided by the
// scale factor of its CanvasScaler. Its subtree is drawn in hierarchy order (parents
// before children, earlier siblings first; see CanvasWalker). Canvases below another
// canvas draw as part of it.
#include "engine/core/component.h"
#include "engine/core/rect_transform.h"

#include <vector>

namespace engine {

template <class T> class Fields;
class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Behaviour, public RectDriver {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;

    static void Describe(Fields<Canvas>& f);
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // No canvas above it.
    bool isRootCanvas() const;
    // The root canvas this one draws in (itself when it is a root).
    Canvas* rootCanvas() const;
    // The camera it is drawn through; null for a screen overlay (also a camera canvas
    // that names no camera, which then draws as an overlay).
    Camera* camera() const;
    // Active, enabled, and its camera (when it has one) enabled.
    bool isDrawn() const;
    // The screen area it spans, in pixels.
    Rect pixelRect() const;
    // Pixels per canvas unit.
    float scaleFactor() const;

    // Root canvases of the loaded scenes that are drawn, bottom first: camera canvases
    // by camera depth then sorting order, then overlays by sorting order; ties keep
    // hierarchy order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    bool DriveRect(Rect& rect, Affine2D& localToWorld) const override;
};

} // namespace engine

#pragma once
// A camera draws the canvases that name it into its viewport: a rectangle of the
// screen in normalised coordinates (0..1, origin lower-left). Cameras of higher depth
// are drawn later, so on top.
#include "engine/base/math_types.h"
#include "engine/core/component.h"

#include <vector>

namespace engine {

template <class T> class Fields;

class Camera : public Behaviour {
public:
    Rect rect{0, 0, 1, 1}; // normalised viewport
    float depth = 0;

    static void Describe(Fields<Camera>& f);
    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

    // The enabled camera on an object tagged "MainCamera"; failing that the enabled
    // camera of lowest depth; null when no camera is enabled.
    static Camera* main();
    // Enabled cameras, lowest depth first.
    static std::vector<Camera*> allCameras();

    // The viewport in screen pixels.
    Rect pixelRect() const;
    Vector2 ScreenToViewportPoint(Vector2 screen) const;
    Vector2 ViewportToScreenPoint(Vector2 viewport) const;
    // World space of a camera canvas starts at the viewport's lower-left pixel.
    Vector2 ScreenToWorldPoint(Vector2 screen) const { return screen - pixelRect().min(); }
    Vector2 WorldToScreenPoint(Vector2 world) const { return world + pixelRect().min(); }

    // The same through an optional camera: null means a screen-overlay canvas (world = screen).
    static Vector2 ScreenToWorld(const Camera* camera, Vector2 screen);
    static Vector2 WorldToScreen(const Camera* camera, Vector2 world);
};

} // namespace engine

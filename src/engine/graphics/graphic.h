#pragma once
// Something drawn on a canvas: a colour, whether it catches pointer rays, and its place
// in the canvas. Image, Text and ParticleEmitter are graphics.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/rect_transform.h"

#include <array>

namespace engine {

template <class T> class Fields;
class Camera;
class Canvas;

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplied into the colour by a selectable's colour transition; white otherwise.
    Color tintColor = Color::White();

    static void Describe(Fields<Graphic>& f);

    // The root canvas it draws on; null outside any canvas.
    Canvas* canvas() const;
    // The camera its canvas is drawn through (null: screen overlay).
    Camera* canvasCamera() const;
    // colour x tint, alpha multiplied by the canvas groups above it.
    Color finalColor() const;
    // World corners of its rectangle (lower-left, upper-left, upper-right, lower-right).
    std::array<Vector3, 4> worldCorners() const;

    // Whether a pointer ray at `screen` through `camera` hits it: inside its rectangle and
    // accepted by IsRaycastLocationValid. raycastTarget and canvas groups are not consulted.
    bool Raycast(Vector2 screen, const Camera* camera) const;
    // The same with its rectangle and world map already known (the raycaster's walk).
    bool RaycastWith(Vector2 screen, const Camera* camera, const Rect& rect, const Affine2D& toWorld) const;
    // A finer test than the rectangle (an image's alpha mask); true by default.
    virtual bool IsRaycastLocationValid(Vector2 screen, const Camera* camera) const;
};

} // namespace engine

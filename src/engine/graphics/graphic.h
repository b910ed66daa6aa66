#pragma once
// Something drawn on a canvas: a colour, whether it catches pointer rays, and its place
// in the canvas. Image, Text and ParticleEmitter are graphics; each says what it draws by
// adding commands to the frame's draw list (Submit), so the renderer knows none of them.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/rect_transform.h"

#include <array>

namespace engine {

template <class T> class Fields;
class Camera;
class Canvas;
class DrawList;
class Outline;

// What the canvas walk knows of a graphic when it reaches it.
struct DrawContext {
    Color color;          // its final colour: colour x tint, alpha x the canvas groups above it
    Vector2 screenOrigin; // where its canvas's world (0, 0) lies on the screen
};

// One pass of a graphic's drawing: the graphic itself, or one of an outline's copies.
struct DrawPass {
    Color color;                // the graphic's final colour, or the outline's
    Vector2 offset;             // local units the pass is moved by
    const Color* tint{nullptr}; // an outline pass: its colour, alpha relative to the graphic's
};

class Graphic : public Behaviour {
public:
    Graphic() { AddRole(kGraphicRole); }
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
    // The same under canvas groups whose alphas multiply to `groupAlpha`.
    Color FinalColorUnder(float groupAlpha) const;
    // World corners of its rectangle (lower-left, upper-left, upper-right, lower-right).
    std::array<Vector3, 4> worldCorners() const;

    // Whether a pointer ray at `screen` through `camera` hits it: inside its rectangle and
    // accepted by IsRaycastLocationValid. raycastTarget and canvas groups are not consulted.
    bool Raycast(Vector2 screen, const Camera* camera) const;
    // The same with its rectangle and world map already known (the raycaster's walk).
    bool RaycastWith(Vector2 screen, const Camera* camera, const Rect& rect, const Affine2D& toWorld) const;
    // A finer test than the rectangle (an image's alpha mask); true by default.
    virtual bool IsRaycastLocationValid(Vector2 screen, const Camera* camera) const;

    // Adds what it draws now to `list`: an enabled Outline on its object first (four
    // shifted copies in the outline's colour), then the graphic. The walk calls it for
    // every enabled graphic of a drawn canvas whose final alpha is above 0.
    virtual void Submit(DrawList& list, const DrawContext& context) const;

    // Finds its outline; a graphic that overrides it calls it too.
    void OnEnable() override;
    // Looks again for the Outline on its object (the outline calls it as it comes and goes).
    void RefreshOutline();

protected:
    // One pass of the graphic's own drawing; a bare graphic draws nothing.
    virtual void SubmitPass(DrawList& list, const DrawContext& context, const DrawPass& pass) const;

private:
    Ref<Outline> outline_;
};

} // namespace engine

/*
 * Gives canvas graphics their shared colour, outline and hit-test logic. Submit decides which
 * passes are drawn and hands each to the virtual SubmitPass, so a subclass usually supplies only
 * its shape. The outline is looked up when something is enabled or disabled and kept in outline_,
 * which spares each draw a component search. Raycast works backwards, from the screen through the
 * canvas world into the local rectangle.
 */
#include "engine/graphics/graphic.h"

#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/outline.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& f) {
    f.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

Canvas* Graphic::canvas() const {
    auto* c = gameObject()->GetComponentInParent<Canvas>();
    return c ? c->rootCanvas() : nullptr;
}

Camera* Graphic::canvasCamera() const {
    auto* c = canvas();
    return c ? c->camera() : nullptr;
}

Color Graphic::finalColor() const {
    return FinalColorUnder(CanvasGroup::Cascade(gameObject()).alpha);
}

Color Graphic::FinalColorUnder(float groupAlpha) const {
    Color c = color * tintColor;
    c.a *= groupAlpha;
    return c;
}

void Graphic::OnEnable() {
    RefreshOutline();
}

void Graphic::RefreshOutline() {
    // Cleared first, so nothing stays behind when no enabled outline is found; with several, the
    // first enabled one wins.
    outline_ = nullptr;
    for (auto* outline : gameObject()->GetComponents<Outline>())
        if (outline->enabled()) {
            outline_ = outline;
            return;
        }
}

void Graphic::Submit(DrawList& list, const DrawContext& context) const {
    const Outline* outline = outline_.Get();
    if (outline && outline->enabled()) {
        // Beneath the graphic, shifted to each diagonal. A text's texture carries its own
        // alpha: the outline's alpha is relative to it.
        Color effect = outline->effectColor;
        if (outline->useGraphicAlpha) effect.a *= context.color.a;
        const Vector2 d = outline->effectDistance;
        Color tint = effect;
        // With effect alpha 0.5 and graphic alpha 0.5, effect.a is 0.25 and tint.a is 0.5; with
        // useGraphicAlpha off they are 0.5 and 1. A graphic alpha of 0 skips the division.
        if (context.color.a > 0) tint.a = effect.a / context.color.a;
        if (effect.a > 0)
            for (Vector2 offset :
                 {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
                SubmitPass(list, context, {effect, offset, &tint});
    }
    SubmitPass(list, context, {context.color, {}, nullptr});
}

void Graphic::SubmitPass(DrawList&, const DrawContext&, const DrawPass&) const {}

std::array<Vector3, 4> Graphic::worldCorners() const {
    return rectTransform()->GetWorldCorners();
}

bool Graphic::Raycast(Vector2 screen, const Camera* camera) const {
    auto* rt = rectTransform();
    return RaycastWith(screen, camera, rt->rect(), rt->LocalToWorld());
}

bool Graphic::RaycastWith(Vector2 screen, const Camera* camera, const Rect& rect,
                          const Affine2D& toWorld) const {
    // A map flattened by a zero scale has no inverse, so such a graphic is never hit.
    if (std::fabs(toWorld.Determinant()) < 1e-12f) return false;
    Vector2 local = toWorld.Inverse().Apply(Camera::ScreenToWorld(camera, screen));
    if (!rect.Contains(local)) return false;
    return IsRaycastLocationValid(screen, camera);
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) const {
    return true;
}

} // namespace engine

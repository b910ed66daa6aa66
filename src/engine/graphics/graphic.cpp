#include "engine/graphics/graphic.h"

#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"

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
    Color c = color * tintColor;
    c.a *= CanvasGroup::Cascade(gameObject()).alpha;
    return c;
}

std::array<Vector3, 4> Graphic::worldCorners() const {
    return rectTransform()->GetWorldCorners();
}

bool Graphic::Raycast(Vector2 screen, const Camera* camera) const {
    auto* rt = rectTransform();
    return RaycastWith(screen, camera, rt->rect(), rt->LocalToWorld());
}

bool Graphic::RaycastWith(Vector2 screen, const Camera* camera, const Rect& rect,
                          const Affine2D& toWorld) const {
    if (std::fabs(toWorld.Determinant()) < 1e-12f) return false;
    Vector2 local = toWorld.Inverse().Apply(Camera::ScreenToWorld(camera, screen));
    if (!rect.Contains(local)) return false;
    return IsRaycastLocationValid(screen, camera);
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) const {
    return true;
}

} // namespace engine

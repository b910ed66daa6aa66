/*
 * Draws the overlay's shapes as quads and a fan in the frame's draw list, from targets and tap
 * values that its owner sets beforehand. SubmitPass changes none of them: it outlines each live,
 * active target and then lays the tap circle over the outlines.
 */
#include "tools/dev_outline_graphic.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Where the object's canvas world lies on the screen (its camera's viewport corner).
Vector2 ScreenOriginOf(const engine::GameObject& object) {
    // An object without a graphic or a canvas camera gets the origin (0, 0).
    auto* graphic = object.GetComponent<engine::Graphic>();
    const engine::Camera* camera = graphic ? graphic->canvasCamera() : nullptr;
    return camera ? camera->pixelRect().min() : Vector2{};
}

} // namespace

void DevOutlineGraphic::Describe(engine::Fields<DevOutlineGraphic>&) {}

void DevOutlineGraphic::Awake() {
    raycastTarget = false;
}

void DevOutlineGraphic::SubmitPass(engine::DrawList& list, const engine::DrawContext&,
                                   const engine::DrawPass&) const {
    // The Ref is tested first because a target may have been destroyed since the list was filled.
    for (const Target& t : targets)
        if (t.object && t.object->activeInHierarchy())
            SubmitOutline(list, *t.object,
                          t.listed ? Color{0.2f, 1, 0.3f, 0.9f} : Color{1, 0.85f, 0.2f, 0.9f});
    SubmitCircle(list);
}

void DevOutlineGraphic::SubmitOutline(engine::DrawList& list, const engine::GameObject& object, Color color) {
    const engine::RectTransform* rt = object.rectTransform();
    const Rect r = rt->rect();
    const Vector2 scale = rt->lossyScale();
    // The lines keep their width on screen whatever the object's scale.
    const float wx = lineWidth / std::max(std::abs(scale.x), 1e-3f);
    // Dividing by the scale cancels it again in LocalToWorld: at scale 0.5 a 2 pixel line is 4
    // local units. The floor of 1e-3 keeps a zero scale from dividing by zero.
    const float wy = lineWidth / std::max(std::abs(scale.y), 1e-3f);
    engine::QuadCommand quad;
    quad.placement = {rt->LocalToWorld(), ScreenOriginOf(object)};
    quad.color = color;
    // The four edges lie inside the rectangle, so the outline never reaches beyond the object's
    // own bounds.
    for (const Rect& edge : {Rect{r.x, r.y, r.width, wy}, Rect{r.x, r.yMax() - wy, r.width, wy},
                             Rect{r.x, r.y, wx, r.height}, Rect{r.xMax() - wx, r.y, wx, r.height}}) {
        quad.local = edge;
        list.AddQuad(quad);
    }
}

void DevOutlineGraphic::SubmitCircle(engine::DrawList& list) const {
    if (!tap || tapRadius <= 0) return;
    // The overlay's canvas is the screen: its world is screen pixels.
    engine::QuadCommand quad;
    quad.local = {tap->x - tapRadius, tap->y - tapRadius, 2 * tapRadius, 2 * tapRadius};
    quad.color = {0.3f, 0.7f, 1, 0.35f * tapAlpha};
    std::vector<Vector2> disc;
    for (int i = 0; i < circleSegments; ++i) {
        // The points are fractions of the quad, centred on 0.5: of 40 segments, i = 10 gives a
        // quarter turn and the point (0.5, 1).
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / circleSegments;
        disc.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    list.AddFan(quad, disc);
    // The centre, where the finger came down.
    quad.local = {tap->x - 2, tap->y - 2, 4, 4};
    quad.color = {1, 1, 1, tapAlpha};
    list.AddQuad(quad);
}

} // namespace game

/*
 * Works out a rectangle's size and place from its anchors, pivot, offsets, scale and rotation, and
 * maps points between local, parent and world space. Nothing is cached: rect() and LocalToWorld()
 * climb the parents on each call, while RectIn and LocalToParentIn take a parent rectangle the
 * caller already has. A driver that accepts replaces both the rectangle and the world map, which
 * ends the climb. The setters run the same formulas backwards to find sizeDelta and
 * anchoredPosition.
 */
#include "engine/core/rect_transform.h"

#include "engine/core/fields.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::Rotate(float degrees) {
    if (degrees == 0) return {};
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    float det = Determinant();
    // The limit applies to the determinant, so a uniform scale below about 0.000001 already counts
    // as not invertible.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation is the inverted linear part applied to (-tx, -ty), which undoes the
    // offset after the axes have been undone.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

void RectTransform::Describe(Fields<RectTransform>& f) {
    f.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .field("pivot", &RectTransform::pivot)
        .field("localScale", &RectTransform::localScale)
        .field("localRotation", &RectTransform::localRotation);
}

Rect RectTransform::parentRect() const {
    auto* p = parent();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    Rect driven;
    Affine2D ignored;
    if (driver_ && driver_->DriveRect(driven, ignored)) return driven;
    return RectIn(parentRect());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    Rect driven;
    Affine2D ignored;
    if (driver_ && driver_->DriveRect(driven, ignored)) return driven;
    // The anchors claim a share of the parent and sizeDelta is added to it: in a parent 800 wide,
    // anchors 0.25 to 0.75 with sizeDelta.x -20 give 380. With pivot.x 0.5 the rectangle then
    // starts at x = -190, because the pivot is the origin.
    Vector2 s = Vector2::Scale(parent.size(), anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Affine2D RectTransform::LocalToParentIn(const Rect& parent) const {
    // The reference point lies between the anchors at the pivot's fraction: anchors 0 to 1 with
    // pivot 0.25 in a parent 400 wide put it 100 from the left edge.
    Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    Vector2 at = parent.min() + Vector2::Scale(parent.size(), anchor) + anchoredPosition;
    // The rightmost map acts first, so scale and rotation happen about the pivot before the
    // translation moves it into the parent.
    return Affine2D::Translate(at) * Affine2D::Rotate(localRotation) *
           Affine2D::Scale({localScale.x, localScale.y});
}

// Moves the lower-left corner and keeps offsetMax. With sizeDelta.x 100, pivot.x 0.5 and position
// 0, offsetMin.x is -50; setting it to -30 gives size 80 and position 10, so the upper corner
// stays at 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2{1, 1} - pivot);
}

// The position shifts by the pivot's share of the growth, which leaves offsetMin where it was.
void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

// Solves RectIn's size formula for sizeDelta: anchors 0 to 1 in a parent 800 wide and a wanted
// size of 700 give -100. An axis other than 0 is taken as y.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parentSize = parentRect().size();
    if (axis == 0)
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetSize(Vector2 s) {
    SetSizeWithCurrentAnchors(0, s.x);
    SetSizeWithCurrentAnchors(1, s.y);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Vector2 RectTransform::localPosition() const {
    Rect pr = parentRect();
    Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return pr.min() + Vector2::Scale(pr.size(), anchor) + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vector2 value) {
    // localPosition() changes one for one with anchoredPosition, so adding the difference lands on
    // the value.
    anchoredPosition += value - localPosition();
}

Affine2D RectTransform::LocalToParent() const {
    return LocalToParentIn(parentRect());
}

Affine2D RectTransform::LocalToWorld() const {
    Rect ignored;
    Affine2D driven;
    if (driver_ && driver_->DriveRect(ignored, driven)) return driven;
    auto* p = parent();
    return p ? p->LocalToWorld() * LocalToParent() : LocalToParent();
}

void RectTransform::SetPosition(Vector2 world) {
    Rect r;
    Affine2D m;
    // The driver decides where a driven rectangle lies, so the request is dropped.
    if (driver_ && driver_->DriveRect(r, m)) return;
    auto* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin()}, Vector3{r.xMin(), r.yMax()}, Vector3{r.xMax(), r.yMax()},
            Vector3{r.xMax(), r.yMin()}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Affine2D m = LocalToWorld();
    for (auto& c : corners)
        c = Vector3(m.Apply(c.xy()));
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    auto corners = GetWorldCorners();
    std::copy(corners.begin(), corners.end(), out);
}

Rect RectTransform::WorldBounds() const {
    auto corners = GetWorldCorners();
    // Starting from a real corner rather than zero keeps the origin out of the bounds of a
    // rectangle that lies elsewhere.
    Vector2 lo = corners[0].xy(), hi = corners[0].xy();
    for (auto& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The columns (a, b) and (c, d) are where the unit x and y axes end up, so their lengths are the
// scales. A mirrored axis loses its sign here.
Vector2 RectTransform::lossyScale() const {
    Affine2D m = LocalToWorld();
    return {Vector2{m.a, m.b}.Length(), Vector2{m.c, m.d}.Length()};
}

RectTransform* RectTransform::parent() const {
    auto* g = gameObject();
    return g && g->parent() ? g->parent()->rectTransform() : nullptr;
}

int RectTransform::childCount() const {
    return gameObject() ? gameObject()->childCount() : 0;
}

RectTransform* RectTransform::GetChild(int index) const {
    auto* child = gameObject() ? gameObject()->GetChild(index) : nullptr;
    return child ? child->rectTransform() : nullptr;
}

int RectTransform::GetSiblingIndex() const {
    return gameObject() ? gameObject()->GetSiblingIndex() : 0;
}

void RectTransform::SetSiblingIndex(int index) {
    if (gameObject()) gameObject()->SetSiblingIndex(index);
}

void RectTransform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void RectTransform::SetAsLastSibling() {
    if (gameObject()) gameObject()->SetAsLastSibling();
}

} // namespace engine

#pragma once
// The rectangle every game object has: anchors in the parent's rectangle, pivot,
// anchored position, size delta, scale and rotation about z, and the maths on them.
//
// Spaces: an object's local space has its origin at its own pivot; its rect() is given
// in that space. "World" space is the space of the canvas the object is drawn on, in
// screen pixels: a screen-overlay canvas spans the screen ((0,0) is the lower-left
// screen corner), a camera canvas spans its camera's viewport ((0,0) is the viewport's
// lower-left corner). An object under no canvas uses its anchored position as-is.
#include "engine/base/math_types.h"
#include "engine/core/component.h"

#include <array>

namespace engine {

template <class T> class Fields;

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotate(float degrees);
    // `this` applied after `o`.
    Affine2D operator*(const Affine2D& o) const;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // The identity when the map cannot be inverted (a zero scale).
    Affine2D Inverse() const;
};

// Something that places a rectangle itself (a root canvas spans its screen or viewport).
class RectDriver {
public:
    virtual ~RectDriver() = default;
    // Fills the driven local rectangle and local-to-world map; false leaves the object free.
    virtual bool DriveRect(Rect& rect, Affine2D& localToWorld) const = 0;
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    Vector3 localScale{1, 1, 1};
    float localRotation = 0; // degrees about z, counter-clockwise

    static void Describe(Fields<RectTransform>& f);

    // --- rectangle -------------------------------------------------------------------
    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // The parent's rect(), or an empty rectangle at the origin for a root.
    Rect parentRect() const;
    // rect() and LocalToParent() for a known parent rectangle, for walks down the tree
    // that carry the parent's values (a driven root ignores the parent).
    Rect RectIn(const Rect& parent) const;
    Affine2D LocalToParentIn(const Rect& parent) const;
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1, 1} - pivot); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Sets the size on one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Both axes at once.
    void SetSize(Vector2 size);
    // Anchors and offsets that make the rectangle fill its parent.
    void Stretch();

    // --- positions ---------------------------------------------------------------------
    // The pivot's position in the parent's local space.
    Vector2 localPosition() const;
    void SetLocalPosition(Vector2 value);
    Affine2D LocalToParent() const;
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocal().Apply(world); }
    // The pivot in world space; setting it moves the anchored position (not a driven root).
    Vector2 position() const { return TransformPoint({0, 0}); }
    void SetPosition(Vector2 world);
    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 out[4]) const;
    // The axis-aligned bounds of the world corners.
    Rect WorldBounds() const;
    // World-space scale along x and y (rotation ignored).
    Vector2 lossyScale() const;

    // --- hierarchy ---------------------------------------------------------------------
    // The parent's rectangle, null for a root.
    RectTransform* parent() const;
    int childCount() const;
    RectTransform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // The driver that places this rectangle (a root canvas), or null.
    const RectDriver* driver() const { return driver_; }
    void SetDriver(const RectDriver* d) { driver_ = d; }

private:
    const RectDriver* driver_ = nullptr;
};

} // namespace engine

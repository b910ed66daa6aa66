#pragma once
// A view that shows part of a larger content rectangle and moves it by dragging (with
// inertia), by the wheel, or by setting its normalised position (0 = left/bottom edge of
// the content in view, 1 = right/top). Elastic movement lets the content be pulled past
// its edges and springs it back; Clamped keeps it inside; Unrestricted does neither.
// The content shows only inside the viewport.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/events/pointer_handlers.h"
#include "engine/graphics/content_clipper.h"

namespace engine {

template <class T> class Fields;
class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour,
                   public ContentClipper,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // its own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after one second
    float scrollSensitivity = 1;
    Vector2 velocity;
    Signal<Vector2> onValueChanged;
    // Scene bindings run on the same changes ("Left:ScrollToFinger.ScrollFingerLeft").
    Event onValueChangedBindings;

    static void Describe(Fields<ScrollRect>& f);
    void OnEnable() override;
    void LateUpdate() override;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    const GameObject* ClippedContent() const override;
    Rect ClipWorldBounds() const override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* viewRect() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    // How far the content (moved by `delta`) must go back to be inside the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void NotifyIfMoved();

    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 previousPosition_;
    Vector2 previousNormalized_{-1, -1};
};

} // namespace engine

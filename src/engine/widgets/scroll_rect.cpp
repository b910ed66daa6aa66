/*
 * Moves a content rectangle behind a view by changing its anchoredPosition. Dragging and the wheel
 * set the position directly, while LateUpdate adds spring-back and inertia when no drag is on, and
 * measures the drag's speed when one is. Edges are worked out in the view's local space:
 * ContentBounds gives the content's box there, and CalculateOffset says how far it must go back.
 * Listeners are told from NotifyIfMoved, which LateUpdate calls once a frame, so several drag
 * events in one frame make one notification; setting a normalised position notifies at once.
 */
#include "engine/widgets/scroll_rect.h"

#include "engine/base/time.h"
#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/rect_transform_utility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Axis 0 is x and any other is y, which lets the loops below treat both directions with the same
// code.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far pulled content moves when the pointer pulls it `over` past the edge.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = over < 0 ? -1.0f : 1.0f;
    // The result grows ever more slowly and stays below viewSize: in a view 200 long, a pull of
    // 100 past the edge gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * s;
}

// A critically damped spring toward `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) with a polynomial, so a long frame gives a small factor instead of
    // making the spring blow up.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float result = target + (change + temp) * e;
    // True when the step reached or passed the target from the side it started on; it then stops
    // exactly there, so the spring does not swing to the other side.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}
} // namespace

void ScrollRect::Describe(Fields<ScrollRect>& f) {
    f.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType,
               {{"Unrestricted", MovementType::Unrestricted},
                {"Elastic", MovementType::Elastic},
                {"Clamped", MovementType::Clamped}})
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .field("onValueChanged", &ScrollRect::onValueChangedBindings);
}

void ScrollRect::OnEnable() {
    // A drag cut short by disabling does not carry on, and the present position becomes the base
    // for measuring drag speed.
    dragging_ = false;
    if (content) previousPosition_ = content->anchoredPosition;
}

RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport.Get() : rectTransform();
}

const GameObject* ScrollRect::ClippedContent() const {
    return isActiveAndEnabled() && content ? content->gameObject() : nullptr;
}

Rect ScrollRect::ClipWorldBounds() const {
    return viewRect()->WorldBounds();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = viewRect()->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    if (!content) return {};
    // All corners are taken into the view's space and boxed, so scaled or rotated content is still
    // compared with the view in one set of units.
    Affine2D toView = viewRect()->WorldToLocal() * content->LocalToWorld();
    auto corners = content->GetLocalCorners();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-lo.x, -lo.y};
    for (auto& c : corners) {
        Vector2 p = toView.Apply(c.xy());
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = At(view.size(), axis) - (At(hi, axis) - At(lo, axis));
        if (excess <= 0) continue;
        float p = At(content->pivot, axis);
        // Content 60 wide in a view of 100 has an excess of 40; a pivot of 0.5 widens it by 20 on
        // both sides, a pivot of 0 by 40 on the right alone.
        At(lo, axis) -= excess * p;
        At(hi, axis) += excess * (1 - p);
    }
    return {lo, hi};
}

float ScrollRect::NormalizedOn(int axis) const {
    Bounds view = ViewBounds(), cont = ContentBounds();
    float hidden = At(cont.size(), axis) - At(view.size(), axis);
    // With nothing hidden the division below would be by about zero, so the answer is just one end
    // or the other.
    if (hidden <= 1e-4f) return At(view.min, axis) > At(cont.min, axis) + 1e-4f ? 1.0f : 0.0f;
    // A view starting at 0 and 100 long, over content from -150 to 250, hides 300 and gives 150 /
    // 300 = 0.5.
    return (At(view.min, axis) - At(cont.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    if (!content) return;
    Bounds view = ViewBounds(), cont = ContentBounds();
    float hidden = At(cont.size(), axis) - At(view.size(), axis);
    float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 pos = content->anchoredPosition;
    // Inverts NormalizedOn: the content's low edge belongs `value * hidden` below the view's. A
    // shift too small to matter returns early and leaves the velocity alone.
    float shift = wantedMin - At(cont.min, axis);
    if (std::fabs(shift) <= 0.001f) return;
    At(pos, axis) += shift;
    content->anchoredPosition = pos;
    // Clears both axes, so leftover inertia does not carry the content away from the place just
    // set.
    velocity = {};
    NotifyIfMoved();
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOn(0, value.x);
    SetNormalizedOn(1, value.y);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return content ? NormalizedOn(0) : 0;
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOn(0, value);
}

float ScrollRect::verticalNormalizedPosition() const {
    return content ? NormalizedOn(1) : 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOn(1, value);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Bounds view = ViewBounds(), cont = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = At(cont.min, axis) + At(delta, axis);
        float hi = At(cont.max, axis) + At(delta, axis);
        float minOffset = At(view.min, axis) - lo;
        float maxOffset = At(view.max, axis) - hi;
        // A negative minOffset is a gap at the low edge: content moved to 20..320 in a view of
        // 0..100 gives -20. ContentBounds is never smaller than the view, so there cannot be a gap
        // at both edges and one branch is enough.
        if (minOffset < -0.001f)
            At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            At(offset, axis) = maxOffset;
    }
    return offset;
}

// An axis that is switched off keeps its present coordinate, whatever the caller worked out. No
// listener is told here; the next LateUpdate does that.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!content) return;
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    content->anchoredPosition = position;
}

void ScrollRect::NotifyIfMoved() {
    Vector2 n = normalizedPosition();
    if (n == previousNormalized_) return;
    // Stored before the listeners run, so one that moves the content again is compared with this
    // position and not the older one.
    previousNormalized_ = n;
    onValueChanged.Invoke(n);
    onValueChangedBindings.Invoke();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    // Unscaled time keeps the scrolling independent of the game's time scale.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    Vector2 position = content->anchoredPosition;
    bool moving = velocity.x != 0 || velocity.y != 0;
    if (!dragging_ && dt > 0 && (offset.x != 0 || offset.y != 0 || moving)) {
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity, axis);
            // Past an edge the spring takes over from inertia on that axis, starting from the
            // speed it already has; the other axis may go on coasting.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float target = At(position, axis) + At(offset, axis);
                At(position, axis) = SmoothDamp(At(position, axis), target, speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The power of dt makes slowing independent of frame rate: with 0.135, a speed of
                // 1000 is about 367 after half a second and 135 after a whole one. Below 1 it is
                // cut to zero, as the power alone would never end.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - content->anchoredPosition);
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        Vector2 newVelocity = (content->anchoredPosition - previousPosition_) / dt;
        // Blends in a tenfold dt share of the newest speed (0.2 at 0.02 s), so one jerky frame
        // does not decide how the content flies on after release.
        velocity = Vector2::Lerp(velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    // Must come after the speed is measured, which needs last frame's position.
    previousPosition_ = content->anchoredPosition;
    NotifyIfMoved();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    // Pressing on coasting content stops it, even if no drag follows.
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    pointerStartLocal_ = {};
    // The pointer is measured in the view's space because the content's own space would move along
    // with the drag.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position,
                                                             data.pressEventCamera(), pointerStartLocal_);
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position,
                                                                  data.pressEventCamera(), local))
        return;
    // Worked out from the start of the drag, not from the last event, so that rounding and edge
    // corrections do not add up.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    // The offset has just put the content back at the edge; the softened pull is now given back.
    // Pulled 100 past in a view of 200, the offset is -100 and the content ends about 43 past the
    // edge.
    if (movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0)
                At(position, axis) -= RubberDelta(At(offset, axis), At(view.size(), axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    // The velocity stays as LateUpdate measured it, and that is what inertia continues with.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = data.scrollDelta;
    // The wheel turned up shows what is above: the content moves down.
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        // A view that scrolls one way follows whichever wheel direction is stronger, so a plain
        // vertical wheel also moves a horizontal list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

} // namespace engine

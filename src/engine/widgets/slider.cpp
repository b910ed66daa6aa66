/*
 * Keeps a number within its limits and shows it by moving the anchors of the fill and the handle.
 * Pointer input becomes a fraction of the rectangle's length and goes through SetNormalizedValue,
 * while navigation adds a step through SetValue. Both end in Set, which cleans the value, redraws
 * and then tells the listeners, in that order, so a listener sees the slider already updated.
 */
#include "engine/widgets/slider.h"

#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/rect_transform_utility.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::Describe(Fields<Slider>& f) {
    f.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction,
               {{"LeftToRight", SliderDirection::LeftToRight},
                {"RightToLeft", SliderDirection::RightToLeft},
                {"BottomToTop", SliderDirection::BottomToTop},
                {"TopToBottom", SliderDirection::TopToBottom}})
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value, false);
    // Set returns early when the value needed no cleaning, so the visuals are brought up to date
    // here in either case.
    UpdateVisuals();
}

float Slider::Clean(float v) const {
    // The limits may be given in either order; std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float clean = Clean(v);
    // An unchanged value ends here, so dragging past the end of the slider does not call listeners
    // again and again.
    if (clean == value) return;
    value = clean;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // Equal limits would mean dividing by zero.
    if (minValue == maxValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    // With limits 10 and 20, 0.25 gives 12.5, which Set may still round.
    SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = horizontal() ? 0 : 1;
    if (auto* fill = fillRect.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // The fill grows from the end where the value starts: at n = 0.3 it covers 0 to 0.3, or
        // 0.7 to 1 when reversed.
        if (reversed())
            (axis == 0 ? lo.x : lo.y) = 1 - n;
        else
            (axis == 0 ? hi.x : hi.y) = n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (auto* handle = handleRect.Get()) {
        float at = reversed() ? 1 - n : n;
        // Both anchors meet at the value along the slider's axis and span the whole rectangle
        // across it.
        Vector2 lo = handle->anchorMin, hi = handle->anchorMax;
        (axis == 0 ? lo.x : lo.y) = at;
        (axis == 0 ? hi.x : hi.y) = at;
        if (axis == 0)
            lo.y = 0, hi.y = 1;
        else
            lo.x = 0, hi.x = 1;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    Vector2 local;
    auto* rt = rectTransform();
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, data.position, data.pressEventCamera(),
                                                                  local))
        return;
    Rect r = rt->rect();
    float length = horizontal() ? r.width : r.height;
    if (length <= 0) return;
    // Measured from the rectangle's low edge, since local coordinates need not start at 0: x = 0
    // in a rectangle from -50, 200 wide, gives 0.25, or 0.75 when reversed.
    float n = horizontal() ? (local.x - r.x) / length : (local.y - r.y) / length;
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    Selectable::OnPointerDown(data);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // Sliders follow the pointer at once, without waiting for the drag threshold.
    data.useDragThreshold = false;
}

float Slider::step() const {
    return wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
}

void Slider::OnMove(AxisEventData& data) {
    if (!isActiveAndEnabled() || !IsInteractable()) return Selectable::OnMove(data);
    bool alongX = data.moveDir == MoveDirection::Left || data.moveDir == MoveDirection::Right;
    // Moves across the slider are left to Selectable; those along it change the value.
    if (data.moveDir == MoveDirection::None || alongX != horizontal()) return Selectable::OnMove(data);
    bool forward = data.moveDir == MoveDirection::Right || data.moveDir == MoveDirection::Up;
    // Right and up raise the value unless the direction is reversed, so the handle goes the way
    // that was pressed.
    if (reversed()) forward = !forward;
    SetValue(value + (forward ? step() : -step()));
    data.Use();
}

} // namespace engine

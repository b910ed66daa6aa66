#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider's
// rectangle, or with left/right (up/down) navigation. Its fill and handle follow it.
#include "engine/core/event.h"
#include "engine/events/selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Signal<float> onValueChanged;

    static void Describe(Fields<Slider>& f);
    void OnEnable() override;

    // Clamps (and rounds for whole numbers); listeners hear of a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;

private:
    bool horizontal() const {
        return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    }
    bool reversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }
    float Clean(float v) const;
    void Set(float v, bool notify);
    void UpdateDrag(const PointerEventData& data);
    void UpdateVisuals();
    float step() const;
};

} // namespace engine

#pragma once
// An on/off control; its graphic (a check mark) shows while it is on.
#include "engine/core/event.h"
#include "engine/events/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool isOn = true;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    Signal<bool> onValueChanged;

    static void Describe(Fields<Toggle>& f);
    void OnEnable() override;
    void OnDisable() override;

    // Changes the state; listeners hear of a change unless `notify` is false. A toggle
    // of a group that does not allow switching off stays on.
    void SetIsOn(bool value, bool notify = true);
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

private:
    void ShowGraphic();
    ToggleGroup* registeredIn_ = nullptr;
};

} // namespace engine

/*
 * Holds an on/off state, shows it by enabling a graphic, and keeps it in step with an optional
 * group. The toggle is registered with its group only while active, and clicks, submits and the
 * group itself all change the state through SetIsOn.
 */
#include "engine/widgets/toggle.h"

#include "engine/core/fields.h"
#include "engine/graphics/graphic.h"
#include "engine/widgets/toggle_group.h"

#include <algorithm>

namespace engine {

void Toggle::Describe(Fields<Toggle>& f) {
    f.field("isOn", &Toggle::isOn).field("graphic", &Toggle::graphic).field("group", &Toggle::group);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Setting the same group again does the registering, which SetGroup skips for an inactive
    // toggle.
    SetGroup(group.Get());
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // The raw pointer is used only while the group reference still leads to the same object.
    if (registeredIn_ && group.Get() == registeredIn_) registeredIn_->UnregisterToggle(this);
    registeredIn_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (registeredIn_ && group.Get() == registeredIn_) registeredIn_->UnregisterToggle(this);
    registeredIn_ = nullptr;
    group = newGroup;
    if (!newGroup || !isActiveAndEnabled()) return;
    newGroup->RegisterToggle(this);
    registeredIn_ = newGroup;
    if (isOn) newGroup->NotifyToggleOn(this);
}

void Toggle::SetIsOn(bool value, bool notify) {
    if (isOn == value) return;
    if (!value && group && !group->allowSwitchOff && registeredIn_) {
        // The last toggle on in a group that needs one stays on.
        bool othersOn = std::any_of(group->toggles().begin(), group->toggles().end(),
                                    [this](Toggle* t) { return t != this && t->isOn; });
        if (!othersOn) return;
    }
    // Must be set before the group is told: the others may switch off only if they find another
    // toggle on.
    isOn = value;
    if (value && group && registeredIn_) group->NotifyToggleOn(this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

} // namespace engine

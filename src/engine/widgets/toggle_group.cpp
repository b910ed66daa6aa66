/*
 * Keeps the list of registered toggles and, when one goes on, switches the others off through
 * their own SetIsOn, so their graphics and listeners follow.
 */
#include "engine/widgets/toggle_group.h"

#include "engine/core/fields.h"
#include "engine/widgets/toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Describe(Fields<ToggleGroup>& f) {
    f.field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // Works on a copy, since a listener may disable a toggle and so change the list during the
    // loop.
    auto copy = toggles_;
    for (auto* t : copy)
        if (t != toggle && t->isOn) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn; });
}

} // namespace engine

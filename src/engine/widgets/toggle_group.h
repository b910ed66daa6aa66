#pragma once
// Toggles of one group are exclusive: turning one on turns the others off.
#include "engine/core/component.h"

#include <vector>

namespace engine {

template <class T> class Fields;
class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    static void Describe(Fields<ToggleGroup>& f);

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns off every other toggle of the group.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    const std::vector<Toggle*>& toggles() const { return toggles_; }

private:
    std::vector<Toggle*> toggles_;
};

} // namespace engine

#pragma once
// Turns input events into the frame's InputState: mouse, wheel, touches, keys, controller
// buttons and axes, and the named buttons and axes of the input map.
//
//   system.BeginFrame();  for (event : thisFrame) system.Apply(event);  system.EndFrame();
#include "engine/events/input_state.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class InputSystem {
public:
    explicit InputSystem(InputMap map = InputMap::Defaults(), InputState* state = nullptr);

    // Clears what lasts one frame, keeping what is held.
    void BeginFrame();
    void Apply(const InputEvent& event);
    // Computes the named axes from what is held now.
    void EndFrame();

    InputState& state() { return *state_; }
    const InputMap& map() const { return map_; }

private:
    enum class Source { Key, Mouse, Pad };
    void Press(Source source, const std::string& id, bool down);
    bool Held(Source source, const std::string& id) const;
    bool Held(const InputButton& button) const;
    static bool Uses(const InputButton& button, Source source, const std::string& id);
    float AxisValue(const InputAxis& axis) const;
    void ApplyTouch(const InputEvent& event);
    void ApplyMouse(const InputEvent& event);

    InputMap map_;
    InputState* state_;
    std::set<std::string> padHeld_;
    std::map<std::string, float> padAxes_;
};

} // namespace engine

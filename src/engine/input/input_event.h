#pragma once
// One input event in the form the engine keeps it: what SDL reported, or what a replay
// file says. Positions are screen pixels with the origin at the bottom-left corner.
#include "engine/base/math_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The largest width or height of a screen a record or the command line may ask for.
constexpr int kLargestScreenSide = 16384;

enum class InputEventKind {
    MouseMove,   // position
    MouseDown,   // button, position
    MouseUp,     // button, position
    Wheel,       // delta (steps; y up is positive)
    KeyDown,     // name (SDL key name: "Escape", "Return", "A", "Left Alt")
    KeyUp,       // name
    TouchDown,   // id, position
    TouchMove,   // id, position
    TouchUp,     // id, position
    TouchCancel, // id, position
    PadDown,     // name (controller button: "a", "b", "x", "y", "start", "dpup", ...)
    PadUp,       // name
    PadAxis,     // name ("leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"), value -1..1
    Resize,      // size (window pixels, whole numbers from 1 to kLargestScreenSide)
    FullScreen,  // value 1 on, 0 off
    Quit,
};

struct InputEvent {
    InputEventKind kind = InputEventKind::MouseMove;
    Vector2 position; // MouseMove/Down/Up, Touch*; Wheel: the steps; Resize: width and height
    int id = 0;       // mouse button 0..2, finger id
    std::string name; // key, controller button or axis
    float value = 0;  // PadAxis, FullScreen

    // One line of the record file, without the frame: "mouse_down 0 640 360".
    std::string ToText() const;
    // Reads what ToText wrote; nullopt (and `error` says why) when the text is not an event.
    static std::optional<InputEvent> FromText(std::string_view text, std::string& error);
};

} // namespace engine

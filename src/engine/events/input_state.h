#pragma once
// The input of one frame, as the event system and game code read it. The backends fill
// it from SDL (or a replay); tests set it directly.
#include "engine/base/math_types.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;      // screen pixels, origin bottom-left
    Vector2 deltaPosition; // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    // Screen pixels, origin at the bottom-left corner (y grows upward).
    Vector2 mousePosition;
    bool mousePresent = true;
    // Mouse buttons 0 (left), 1 (right), 2 (middle): held now / went down / went up this frame.
    bool mouseHeld[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    Vector2 mouseScrollDelta; // wheel steps this frame (y up is positive)
    std::vector<Touch> touches;

    // Named buttons ("Fire1", "Submit", "Cancel", "Gamepad_B", ...) and axes ("Horizontal",
    // "Vertical", "Mouse ScrollWheel"), mapped by the backends from keys and controllers.
    std::set<std::string> buttonsHeld, buttonsDown, buttonsUp;
    std::map<std::string, float> axes;
    // Keys by SDL key name ("Escape", "Return", "A"): held / went down / went up this frame.
    std::set<std::string> keysHeld, keysDown, keysUp;

    bool GetButton(const std::string& name) const { return buttonsHeld.count(name) != 0; }
    bool GetButtonDown(const std::string& name) const { return buttonsDown.count(name) != 0; }
    bool GetButtonUp(const std::string& name) const { return buttonsUp.count(name) != 0; }
    float GetAxis(const std::string& name) const {
        auto it = axes.find(name);
        return it == axes.end() ? 0.0f : it->second;
    }
    bool GetKey(const std::string& name) const { return keysHeld.count(name) != 0; }
    bool GetKeyDown(const std::string& name) const { return keysDown.count(name) != 0; }
    bool GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld[b]; }
    bool GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown[b]; }
    bool GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp[b]; }
    int touchCount() const { return static_cast<int>(touches.size()); }

    // Clears what lasts one frame (downs, ups, wheel, ended touches), keeping what is held.
    void BeginFrame();

    // The run's state, which game code reads (InputState::Current().GetButtonDown("Cancel")).
    static InputState& Current();
};

} // namespace engine

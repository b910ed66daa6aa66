/*
 * Moves the input state from one frame to the next; it has to run before the new frame's events
 * are written, or it would wipe them.
 */
#include "engine/events/input_state.h"

#include "engine/base/run_state.h"

#include <algorithm>

namespace engine {

void InputState::BeginFrame() {
    for (int b = 0; b < 3; ++b)
        mouseDown[b] = mouseUp[b] = false;
    mouseScrollDelta = {};
    buttonsDown.clear();
    buttonsUp.clear();
    keysDown.clear();
    keysUp.clear();
    // Finished touches go before the phases are reset, or they would turn Stationary and stay in
    // the list.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

InputState& InputState::Current() {
    return Run<InputState>();
}

} // namespace engine

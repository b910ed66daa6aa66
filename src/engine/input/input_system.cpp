/*
 * Folds a frame's events into an InputState. Apply sorts them by kind: keys, mouse buttons and pad
 * buttons go through Press, which updates what is held and then the named buttons bound to it,
 * while wheel, touch and stick values are stored directly. EndFrame works out the named axes from
 * the result, so it must follow the frame's last Apply. Raw pad buttons and sticks stay in this
 * class; the state receives only the names derived from them.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool AnyHeld(const std::vector<std::string>& names, const std::set<std::string>& held) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return held.count(n) != 0; });
}

float Direction(bool negative, bool positive) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

} // namespace

// With no state given, the current one is looked up once here and its address kept, so it must
// outlive this system.
InputSystem::InputSystem(InputMap map, InputState* state)
    : map_(std::move(map)), state_(state ? state : &InputState::Current()) {}

void InputSystem::BeginFrame() {
    state_->BeginFrame();
}

bool InputSystem::Held(Source source, const std::string& id) const {
    switch (source) {
    case Source::Key:
        return state_->keysHeld.count(id) != 0;
    case Source::Mouse:
        // A mouse id is a single digit, '0' to '2'; ApplyMouse checks the range before it builds
        // one, so the index stays in bounds.
        return state_->mouseHeld[id[0] - '0'];
    case Source::Pad:
        return padHeld_.count(id) != 0;
    }
    return false;
}

bool InputSystem::Uses(const InputButton& b, Source source, const std::string& id) {
    switch (source) {
    case Source::Key:
        return std::find(b.keys.begin(), b.keys.end(), id) != b.keys.end();
    case Source::Mouse:
        return std::find(b.mouse.begin(), b.mouse.end(), id[0] - '0') != b.mouse.end();
    case Source::Pad:
        return std::find(b.pad.begin(), b.pad.end(), id) != b.pad.end();
    }
    return false;
}

bool InputSystem::Held(const InputButton& b) const {
    if (AnyHeld(b.keys, state_->keysHeld) || AnyHeld(b.pad, padHeld_)) return true;
    return std::any_of(b.mouse.begin(), b.mouse.end(), [this](int m) { return state_->mouseHeld[m]; });
}

// Named buttons go down with the first of their sources and up with the last.
void InputSystem::Press(Source source, const std::string& id, bool down) {
    // A repeated down, or an up for something not held, stops here, so the down and up marks stand
    // for real changes.
    if (Held(source, id) == down) return;
    std::vector<const InputButton*> affected;
    // Collected before the source changes, since afterwards the old state of each button is lost.
    // With keys A and B on one button and B held, pressing A finds it already down and leaves it
    // out.
    for (auto& b : map_.buttons())
        if (Uses(b, source, id) && Held(b) != down) affected.push_back(&b);
    switch (source) {
    case Source::Key:
        if (down) {
            state_->keysHeld.insert(id);
            state_->keysDown.insert(id);
        } else {
            state_->keysHeld.erase(id);
            state_->keysUp.insert(id);
        }
        break;
    case Source::Mouse: {
        const int m = id[0] - '0';
        state_->mouseHeld[m] = down;
        (down ? state_->mouseDown : state_->mouseUp)[m] = true;
        break;
    }
    case Source::Pad:
        if (down)
            padHeld_.insert(id);
        else
            padHeld_.erase(id);
        break;
    }
    for (auto* b : affected) {
        // On release another source may still hold the button: letting go of A while B is held
        // ends here, and the button stays down.
        if (Held(*b) != down) continue;
        if (down) {
            state_->buttonsHeld.insert(b->name);
            state_->buttonsDown.insert(b->name);
        } else {
            state_->buttonsHeld.erase(b->name);
            state_->buttonsUp.insert(b->name);
        }
    }
}

void InputSystem::ApplyMouse(const InputEvent& e) {
    // Set before the button is checked, so even a click with an unknown button moves the pointer.
    state_->mousePosition = e.position;
    if (e.kind == InputEventKind::MouseMove) return;
    if (e.id < 0 || e.id > 2) return;
    Press(Source::Mouse, std::string(1, static_cast<char>('0' + e.id)), e.kind == InputEventKind::MouseDown);
}

void InputSystem::ApplyTouch(const InputEvent& e) {
    auto& touches = state_->touches;
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.id; });
    if (e.kind == InputEventKind::TouchDown) {
        // A second down for a finger already listed restarts its entry instead of adding a
        // duplicate.
        if (it == touches.end())
            it = touches.insert(touches.end(), Touch{e.id, e.position, {}, TouchPhase::Began});
        it->position = e.position;
        it->phase = TouchPhase::Began;
        return;
    }
    if (it == touches.end()) return;
    // Deltas add up over several moves: 10 then 5 pixels give 15. A touch that began and moved in
    // one frame stays Began, but an up or cancel replaces that phase.
    it->deltaPosition += e.position - it->position;
    it->position = e.position;
    if (e.kind == InputEventKind::TouchUp)
        it->phase = TouchPhase::Ended;
    else if (e.kind == InputEventKind::TouchCancel)
        it->phase = TouchPhase::Canceled;
    else if (it->phase != TouchPhase::Began)
        it->phase = TouchPhase::Moved;
}

void InputSystem::Apply(const InputEvent& e) {
    switch (e.kind) {
    case InputEventKind::MouseMove:
    case InputEventKind::MouseDown:
    case InputEventKind::MouseUp:
        return ApplyMouse(e);
    case InputEventKind::Wheel:
        state_->mouseScrollDelta += e.position;
        return;
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
        return Press(Source::Key, e.name, e.kind == InputEventKind::KeyDown);
    case InputEventKind::TouchDown:
    case InputEventKind::TouchMove:
    case InputEventKind::TouchUp:
    case InputEventKind::TouchCancel:
        return ApplyTouch(e);
    case InputEventKind::PadDown:
    case InputEventKind::PadUp:
        return Press(Source::Pad, e.name, e.kind == InputEventKind::PadDown);
    case InputEventKind::PadAxis:
        // Kept until the next event for this axis, because a stick held still sends none.
        padAxes_[e.name] = std::clamp(e.value, -1.0f, 1.0f);
        return;
    case InputEventKind::Resize:
    case InputEventKind::FullScreen:
    case InputEventKind::Quit:
        return; // the host acts on these
    }
}

// The strongest of keys, d-pad and stick wins, and a tie keeps the earlier one. Opposite keys
// cancel to 0, which lets the pad take over.
float InputSystem::AxisValue(const InputAxis& a) const {
    if (!a.wheel.empty())
        return (a.wheel == "x" ? state_->mouseScrollDelta.x : state_->mouseScrollDelta.y) * a.scale;
    float value =
        Direction(AnyHeld(a.negativeKeys, state_->keysHeld), AnyHeld(a.positiveKeys, state_->keysHeld));
    const float dpad = Direction(AnyHeld(a.padNegative, padHeld_), AnyHeld(a.padPositive, padHeld_));
    if (std::abs(dpad) > std::abs(value)) value = dpad;
    auto it = a.padAxis.empty() ? padAxes_.end() : padAxes_.find(a.padAxis);
    // The dead zone only gates the stick and does not rescale it: with 0.2, a value of 0.2 is
    // ignored and 0.25 passes as 0.25.
    if (it != padAxes_.end() && std::abs(it->second) > a.deadZone) {
        const float stick = a.invert ? -it->second : it->second;
        if (std::abs(stick) > std::abs(value)) value = stick;
    }
    return value * (a.wheel.empty() ? a.scale : 1.0f);
}

void InputSystem::EndFrame() {
    for (auto& a : map_.axes())
        state_->axes[a.name] = AxisValue(a);
}

} // namespace engine

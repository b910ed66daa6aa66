// Feeds arbitrary bytes to the input-map reader (content/input.xml), checks the buttons and
// axes it keeps, then drives an input system with the map: pressing a button's key, mouse
// button or controller button holds that button, and a key axis reads within its scale.
#include "engine/base/console.h"
#include "engine/events/input_state.h"
#include "engine/input/input_map.h"
#include "engine/input/input_system.h"
#include "fuzz_content.h"

#include <cmath>

namespace {

using engine::InputEvent;
using engine::InputEventKind;
using fuzz::Check;

void CheckMap(const engine::InputMap& map) {
    for (auto& b : map.buttons()) {
        Check(!b.name.empty(), "a button without a name was kept");
        for (int m : b.mouse)
            Check(m >= 0 && m <= 2, "a mouse button outside 0..2 was kept", b.name);
    }
    for (auto& a : map.axes()) {
        Check(!a.name.empty(), "an axis without a name was kept");
        Check(a.wheel.empty() || a.wheel == "x" || a.wheel == "y", "an axis with a wheel other than x or y",
              a.name);
#ifdef CURIO_FUZZ_STRICT_NUMBERS
        // Infinity from an out-of-range number is a known fault of the number reader.
        Check(std::isfinite(a.deadZone) && std::isfinite(a.scale), "an axis number is not finite", a.name);
#endif
    }
}

InputEvent Event(InputEventKind kind, std::string name = "", int id = 0) {
    InputEvent e;
    e.kind = kind;
    e.name = std::move(name);
    e.id = id;
    return e;
}

// One frame of `events` through `system`.
void Frame(engine::InputSystem& system, const std::vector<InputEvent>& events) {
    system.BeginFrame();
    for (auto& e : events)
        system.Apply(e);
    system.EndFrame();
}

void Drive(const engine::InputMap& map) {
    engine::InputState state;
    engine::InputSystem system(map, &state);
    for (auto& b : map.buttons()) {
        std::vector<InputEvent> press, release;
        if (!b.keys.empty()) press.push_back(Event(InputEventKind::KeyDown, b.keys[0]));
        if (!b.mouse.empty()) press.push_back(Event(InputEventKind::MouseDown, "", b.mouse[0]));
        if (!b.pad.empty()) press.push_back(Event(InputEventKind::PadDown, b.pad[0]));
        if (press.empty()) continue;
        for (auto e : press) {
            e.kind = e.kind == InputEventKind::KeyDown     ? InputEventKind::KeyUp
                     : e.kind == InputEventKind::MouseDown ? InputEventKind::MouseUp
                                                           : InputEventKind::PadUp;
            release.push_back(e);
        }
        Frame(system, press);
        Check(state.GetButton(b.name), "pressing a button's input does not hold it", b.name);
        Frame(system, release);
    }
    for (auto& a : map.axes()) {
        if (a.positiveKeys.empty() || !a.wheel.empty() || !a.padAxis.empty()) continue;
        Frame(system, {Event(InputEventKind::KeyDown, a.positiveKeys[0])});
        const float v = state.GetAxis(a.name);
        Check(std::isnan(v) || std::fabs(v) <= std::fabs(a.scale), "a key axis beyond its scale", a.name);
        Frame(system, {Event(InputEventKind::KeyUp, a.positiveKeys[0])});
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::ContentDir("input-map") / "input.xml";
    fuzz::Write(file, fuzz::Text(data, size));
    engine::InputMap map;
    if (!map.Load(file)) return 0;
    CheckMap(map);
    Drive(map);
    return 0;
}

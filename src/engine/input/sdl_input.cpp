/*
 * Translate maps one SDL event to at most one engine event, appended to the caller's list. Pointer
 * and touch positions pass through At, which flips y, and keys and pad controls through Named.
 * Controllers being plugged in or removed produce no event; they only change the map of open
 * handles, which the destructor closes.
 */
#include "engine/input/sdl_input.h"

#include "engine/base/console.h"

namespace engine {

namespace {

// Gives the engine's button numbers; -1 makes Translate drop the event.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

InputEvent At(InputEventKind kind, float x, float y, int height) {
    InputEvent e;
    e.kind = kind;
    // With a height of 720, y 700 near the bottom becomes 20.
    e.position = {x, static_cast<float>(height) - y};
    return e;
}

InputEvent Named(InputEventKind kind, const char* name) {
    InputEvent e;
    e.kind = kind;
    // SDL returns null for a button or axis it does not know, and a std::string must not be built
    // from null.
    e.name = name ? name : "";
    return e;
}

InputEventKind TouchKind(Uint32 type) {
    if (type == SDL_FINGERDOWN) return InputEventKind::TouchDown;
    if (type == SDL_FINGERUP) return InputEventKind::TouchUp;
    return InputEventKind::TouchMove;
}

} // namespace

SdlInput::~SdlInput() {
    for (auto& [id, c] : controllers_)
        SDL_GameControllerClose(c);
}

void SdlInput::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Console::Warning(std::string("INPUT: a game controller cannot be opened: ") + SDL_GetError());
        return;
    }
    // The added event carries a device index, but the removed event carries an instance id, so
    // handles are stored under the instance id for CloseController to find.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    controllers_[id] = c;
    Console::Info(std::string("INPUT: game controller \"") + SDL_GameControllerName(c) + "\" connected");
}

void SdlInput::CloseController(SDL_JoystickID id) {
    auto it = controllers_.find(id);
    // A controller that failed to open has no entry, so its removal is ignored.
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
}

void SdlInput::Translate(const SDL_Event& ev, int width, int height, std::vector<InputEvent>& out) {
    switch (ev.type) {
    case SDL_MOUSEMOTION:
        out.push_back(At(InputEventKind::MouseMove, static_cast<float>(ev.motion.x),
                         static_cast<float>(ev.motion.y), height));
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int b = MouseButton(ev.button.button);
        if (b < 0) return;
        auto e = At(ev.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp,
                    static_cast<float>(ev.button.x), static_cast<float>(ev.button.y), height);
        e.id = b;
        out.push_back(e);
        return;
    }
    case SDL_MOUSEWHEEL: {
        InputEvent e;
        e.kind = InputEventKind::Wheel;
        // Undoes the system's reversed scrolling, so a flipped 1 is reported as -1.
        const float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        e.position = {ev.wheel.preciseX * flip, ev.wheel.preciseY * flip};
        out.push_back(e);
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key are dropped here, so they never reach the list as new presses.
        if (ev.key.repeat) return;
        out.push_back(Named(ev.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp,
                            SDL_GetKeyName(ev.key.keysym.sym)));
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        // SDL gives finger positions as fractions of the window. On 1280 by 720, (0.5, 0.25)
        // becomes (640, 180), and At turns that into (640, 540).
        auto e = At(TouchKind(ev.type), ev.tfinger.x * static_cast<float>(width),
                    ev.tfinger.y * static_cast<float>(height), height);
        e.id = static_cast<int>(ev.tfinger.fingerId);
        out.push_back(e);
        return;
    }
    case SDL_CONTROLLERDEVICEADDED:
        OpenController(ev.cdevice.which);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(ev.cdevice.which);
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        out.push_back(Named(
            ev.type == SDL_CONTROLLERBUTTONDOWN ? InputEventKind::PadDown : InputEventKind::PadUp,
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(ev.cbutton.button))));
        return;
    case SDL_CONTROLLERAXISMOTION: {
        auto e =
            Named(InputEventKind::PadAxis,
                  SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(ev.caxis.axis)));
        // SDL's range is -32768 to 32767, so full negative lands just below -1; InputSystem clamps
        // it when the event is applied.
        e.value = static_cast<float>(ev.caxis.value) / 32767.0f;
        out.push_back(e);
        return;
    }
    default:
        return;
    }
}

} // namespace engine

#pragma once
// Reads SDL's input events as engine input events: flips y (SDL's grows downward), turns
// touch positions into pixels, names keys and controller buttons, opens controllers as
// they are plugged in.
#include "engine/input/input_event.h"

#include <SDL.h>
#include <map>
#include <vector>

namespace engine {

class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Appends the engine events `event` stands for (none for events that are not input).
    // `width` and `height` are the screen's size in pixels.
    void Translate(const SDL_Event& event, int width, int height, std::vector<InputEvent>& out);

private:
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID id);
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

} // namespace engine

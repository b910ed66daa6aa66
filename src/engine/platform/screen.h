#pragma once
// The screen as game code sees it: size and density (from ScreenSize), full-screen state,
// and a notification when any of them changes. The host reports what the window does;
// without a host (tests) SetFullScreen just records the wish.
#include "engine/core/event.h"

#include <functional>

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    // Asks for full screen or a window; the new state shows once the window has changed.
    static void SetFullScreen(bool value);

    // Raised after the size, density or full-screen state changed.
    static Signal<>& changed();

    // For the host: where full-screen requests go, and what the window now is.
    static void SetFullScreenHandler(std::function<void(bool)> handler);
    static void Report(int width, int height, float dpi, bool fullScreen);
};

} // namespace engine

#include "engine/platform/screen.h"

#include "engine/graphics/screen_size.h"

namespace engine {

namespace {
std::function<void(bool)> fullScreenHandler;
} // namespace

int Screen::width() {
    return ScreenSize::Get().width;
}

int Screen::height() {
    return ScreenSize::Get().height;
}

float Screen::dpi() {
    return ScreenSize::Get().dpi;
}

bool Screen::fullScreen() {
    return ScreenSize::Get().fullScreen;
}

void Screen::SetFullScreen(bool value) {
    if (fullScreenHandler) return fullScreenHandler(value);
    const ScreenSize& s = ScreenSize::Get();
    Report(s.width, s.height, s.dpi, value);
}

Signal<>& Screen::changed() {
    static Signal<> signal;
    return signal;
}

void Screen::SetFullScreenHandler(std::function<void(bool)> handler) {
    fullScreenHandler = std::move(handler);
}

void Screen::Report(int w, int h, float d, bool full) {
    const int before = ScreenSize::version();
    ScreenSize::Set(w, h, d);
    ScreenSize::SetFullScreen(full);
    if (ScreenSize::version() != before) changed().Invoke();
}

} // namespace engine

/*
 * Answers size, density and full-screen queries from ScreenSize and tells listeners when a report
 * changes them. A full-screen request goes to the run's handler if one is set; otherwise it is
 * recorded at once through Report, which also raises the signal.
 */
#include "engine/platform/screen.h"

#include "engine/base/run_state.h"
#include "engine/graphics/screen_size.h"

namespace engine {

namespace {
// Where this run's full-screen requests go, and who hears of a change.
struct RunScreenHooks {
    std::function<void(bool)> fullScreenHandler;
    Signal<> changed;
};
RunScreenHooks& Hooks() {
    return Run<RunScreenHooks>();
}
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
    if (auto& handler = Hooks().fullScreenHandler) return handler(value);
    const ScreenSize& s = ScreenSize::Get();
    Report(s.width, s.height, s.dpi, value);
}

Signal<>& Screen::changed() {
    return Hooks().changed;
}

void Screen::SetFullScreenHandler(std::function<void(bool)> handler) {
    Hooks().fullScreenHandler = std::move(handler);
}

void Screen::Report(int w, int h, float d, bool full) {
    // Comparing the version around both setters lets a report that alters size and mode together
    // raise the signal once, after both are stored.
    const int before = ScreenSize::version();
    ScreenSize::Set(w, h, d);
    ScreenSize::SetFullScreen(full);
    if (ScreenSize::version() != before) changed().Invoke();
}

} // namespace engine

#include "engine/graphics/screen_size.h"

#include "engine/base/run_state.h"

namespace engine {

namespace {
// The screen the host reported to this run, and how often it changed.
struct RunScreen {
    ScreenSize size;
    int changes = 0;
};
} // namespace

const ScreenSize& ScreenSize::Get() {
    return Run<RunScreen>().size;
}

void ScreenSize::Set(int width, int height, float dpi) {
    auto& s = Run<RunScreen>();
    if (s.size.width == width && s.size.height == height && s.size.dpi == dpi) return;
    s.size.width = width;
    s.size.height = height;
    s.size.dpi = dpi;
    ++s.changes;
}

void ScreenSize::SetFullScreen(bool value) {
    auto& s = Run<RunScreen>();
    if (s.size.fullScreen == value) return;
    s.size.fullScreen = value;
    ++s.changes;
}

int ScreenSize::version() {
    return Run<RunScreen>().changes;
}

} // namespace engine

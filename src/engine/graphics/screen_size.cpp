#include "engine/graphics/screen_size.h"

namespace engine {

namespace {
ScreenSize current;
int changes = 0;
} // namespace

const ScreenSize& ScreenSize::Get() {
    return current;
}

void ScreenSize::Set(int width, int height, float dpi) {
    if (current.width == width && current.height == height && current.dpi == dpi) return;
    current.width = width;
    current.height = height;
    current.dpi = dpi;
    ++changes;
}

void ScreenSize::SetFullScreen(bool value) {
    if (current.fullScreen == value) return;
    current.fullScreen = value;
    ++changes;
}

int ScreenSize::version() {
    return changes;
}

} // namespace engine

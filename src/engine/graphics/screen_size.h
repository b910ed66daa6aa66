#pragma once
// The size and density of the screen the game draws on. The backends set it when the
// window opens or changes; tests set it directly.
#include "engine/base/math_types.h"

namespace engine {

struct ScreenSize {
    int width = 800;
    int height = 600;
    float dpi = 96;
    bool fullScreen = false;

    Vector2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    static const ScreenSize& Get();
    static void Set(int width, int height, float dpi);
    static void SetFullScreen(bool value);
    // Rises by one on every change, so readers can notice one cheaply.
    static int version();
};

} // namespace engine

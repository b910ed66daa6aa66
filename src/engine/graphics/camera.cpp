/*
 * Keeps the run's list of enabled cameras and converts points between the screen and a camera's
 * viewport. OnEnable and OnDisable maintain the list, allCameras sorts a copy of it, and main
 * chooses from that copy. The conversions go through pixelRect, which asks for the screen size on
 * each call, so results follow a resize.
 */
#include "engine/graphics/camera.h"

#include "engine/base/run_state.h"
#include "engine/core/fields.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/ui_field_codecs.h"

#include <algorithm>

namespace engine {

namespace {
// The run's enabled cameras.
struct Cameras {
    std::vector<Camera*> enabled;
};
std::vector<Camera*>& Enabled() {
    return Run<Cameras>().enabled;
}
} // namespace

void Camera::Describe(Fields<Camera>& f) {
    f.field("rect", &Camera::rect).field("depth", &Camera::depth);
}

Camera::~Camera() {
    // Leaves no dangling pointer in the list if OnDisable did not run first; erasing an absent
    // camera does nothing.
    std::erase(Enabled(), this);
}

void Camera::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

std::vector<Camera*> Camera::allCameras() {
    auto list = Enabled();
    // Cameras of equal depth stay in the order they were enabled.
    std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return list;
}

Camera* Camera::main() {
    auto list = allCameras();
    for (auto* c : list)
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return list.empty() ? nullptr : list.front();
}

Rect Camera::pixelRect() const {
    Vector2 screen = ScreenSize::Get().size();
    // On an 800 by 600 screen, rect {0.5, 0, 0.5, 1} gives {400, 0, 400, 600}.
    return {rect.x * screen.x, rect.y * screen.y, rect.width * screen.x, rect.height * screen.y};
}

Vector2 Camera::ScreenToViewportPoint(Vector2 screen) const {
    Rect p = pixelRect();
    // An empty viewport would divide by zero, so the origin is returned.
    if (p.width == 0 || p.height == 0) return {};
    return {(screen.x - p.x) / p.width, (screen.y - p.y) / p.height};
}

Vector2 Camera::ViewportToScreenPoint(Vector2 viewport) const {
    Rect p = pixelRect();
    return {p.x + viewport.x * p.width, p.y + viewport.y * p.height};
}

Vector2 Camera::ScreenToWorld(const Camera* camera, Vector2 screen) {
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

Vector2 Camera::WorldToScreen(const Camera* camera, Vector2 world) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

} // namespace engine

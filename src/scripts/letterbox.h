#pragma once
// The letterbox borders of a cinematic script over a location. Their sizer (BorderResiser)
// lives in the interface folder, above this one: it is reached the way a scene reaches it, by
// the methods it binds ("ActivateBorders", "DeactivateBorders"). A panel without one has no
// borders to show or hide.
namespace engine {
class GameObject;
}

namespace game {

class Letterbox {
public:
    static constexpr const char* sizerType = "BorderResiser";

    // Whether the object carries a border sizer.
    static bool HasSizer(const engine::GameObject* panel);
    // Shows (a frame later, when the picture has its size) or hides the borders; false
    // without a sizer.
    static bool Show(engine::GameObject* panel, bool shown);
};

} // namespace game

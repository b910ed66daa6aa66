#pragma once
// Where a player would tap an object: on its picture where it shows (the picture's alpha hit
// test lets a ray through there and the pixel is not see-through), on the screen, and where
// the object is what a tap there reaches (nothing opaque lies on top of it). Points nearer
// the middle of the picture come first.
#include "engine/base/math_types.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class AutoplayTapPoints {
public:
    // Samples across the picture, per side; the middle is tried before them.
    static constexpr int gridSteps = 9;
    // A pixel shows from this alpha on.
    static constexpr float visibleAlpha = 0.1f;

    // The `skip`-th point (0 the best) a tap on the object may use, in screen pixels from the
    // lower-left corner; nullopt when it has no more (hidden, see-through, covered, off screen).
    static std::optional<engine::Vector2> Point(const engine::GameObject* object, int skip = 0);
    // Whether the object's picture can be seen at all: active, its picture enabled and not
    // fully faded. False for an object without a picture.
    static bool Visible(const engine::GameObject* object);
    // Whether a tap at `screen` lands on the object: the topmost raycast target there is the
    // object or one of its children.
    static bool Reaches(const engine::GameObject* object, engine::Vector2 screen);

private:
    // Local points of the picture's rectangle, the middle first, then by distance from it.
    static std::vector<engine::Vector2> Samples(const engine::Rect& local);
};

} // namespace game

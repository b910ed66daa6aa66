#pragma once
// A component that shows part of its object's subtree only inside a rectangle: a scroll
// view shows its content through its viewport. The canvas walk clips what the content and
// everything below it draw (the clipper's own object draws unclipped); clippers inside a
// clipped content narrow the rectangle further.
#include "engine/base/math_types.h"

namespace engine {

class GameObject;

class ContentClipper {
public:
    virtual ~ContentClipper() = default;
    // The object whose subtree is clipped; null while nothing is (inactive, disabled or no content).
    virtual const GameObject* ClippedContent() const = 0;
    // Where the content shows, in the world space of the clipper's canvas.
    virtual Rect ClipWorldBounds() const = 0;
};

} // namespace engine

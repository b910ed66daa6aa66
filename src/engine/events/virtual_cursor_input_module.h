#pragma once
// The seam for a virtual-cursor input module: a gamepad-driven cursor that moves over the
// interface instead of the mouse. This build has none (it is platform configuration); a
// platform that brings one derives from this class and puts it on the "EventSystem" object.
// Game code that asks where the pointer is reads the cursor from it when it is there.
#include "engine/base/math_types.h"
#include "engine/core/component.h"

namespace engine {

class VirtualCursorInputModule : public Behaviour {
public:
    // Where the cursor is, in screen pixels (origin at the lower-left corner).
    virtual Vector2 CursorPosition() const = 0;
};

} // namespace engine

#pragma once
// The shown part of a radially filled picture, as a fan polygon in unit coordinates
// (0..1 over the picture): its first point is the centre the fill turns about.
#include "engine/base/math_types.h"
#include "engine/graphics/image.h"

#include <vector>

namespace engine {

// Empty when nothing shows (amount 0); the whole square when it is all shown.
std::vector<Vector2> RadialFillPolygon(FillMethod method, int origin, bool clockwise, float amount);

} // namespace engine

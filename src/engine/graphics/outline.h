#pragma once
// An outline around the graphic on the same object: the renderer draws the graphic
// again in `effectColor`, shifted by `effectDistance` in four directions, beneath it.
#include "engine/base/math_types.h"
#include "engine/core/component.h"

namespace engine {

template <class T> class Fields;

class Outline : public Behaviour {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    static void Describe(Fields<Outline>& f);
};

} // namespace engine

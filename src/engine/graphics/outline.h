#pragma once
// An outline around the graphic on the same object: the graphic draws itself again in
// `effectColor`, shifted by `effectDistance` in four directions, beneath it. The graphic
// learns of its outline as either of them is enabled.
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
    void OnEnable() override;
    void OnDisable() override;

private:
    void TellGraphics() const;
};

} // namespace engine

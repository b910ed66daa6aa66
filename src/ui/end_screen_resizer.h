#pragma once
// Fits the end-of-location dialog into its parent: as wide as 90% of the parent's height
// allows at the dialog's own proportions, never wider than 90% of the parent.
#include "engine/core/component.h"

namespace engine {
template <class T> class Fields;
}

namespace game {

class EndScreenResizer : public engine::Behaviour {
public:
    static void Describe(engine::Fields<EndScreenResizer>& f);
    void Awake() override;

    void ResizeDialog();
    // The uniform scale for a w x h dialog in a parent of that size.
    static float DialogScale(float w, float h, float parentWidth, float parentHeight);
};

} // namespace game

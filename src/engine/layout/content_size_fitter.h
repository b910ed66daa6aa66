#pragma once
// Sizes its own rectangle to what its layout elements ask for (a text's preferred size,
// a layout group's children).
#include "engine/core/component.h"

namespace engine {

template <class T> class Fields;

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Behaviour {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    static void Describe(Fields<ContentSizeFitter>& f);
    void OnEnable() override;
    // Applies the fit now; LayoutRebuilder calls it every frame.
    void SetLayout();
};

} // namespace engine

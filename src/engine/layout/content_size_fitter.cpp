/*
 * Resizes the component's own rectangle, axis by axis, to the minimum or preferred size that
 * LayoutUtility reports for it. Enabling it enlists it with LayoutRebuilder, whose pass later
 * calls SetLayout.
 */
#include "engine/layout/content_size_fitter.h"

#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/layout/layout_rebuilder.h"
#include "engine/layout/layout_utility.h"

namespace engine {

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& f) {
    std::vector<std::pair<const char*, FitMode>> modes{{"Unconstrained", FitMode::Unconstrained},
                                                       {"MinSize", FitMode::MinSize},
                                                       {"PreferredSize", FitMode::PreferredSize}};
    f.field("horizontalFit", &ContentSizeFitter::horizontalFit, modes)
        .field("verticalFit", &ContentSizeFitter::verticalFit, modes);
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::EnsureHooked();
    LayoutRebuilder::Enlist(this);
}

void ContentSizeFitter::SetLayout() {
    auto* rt = rectTransform();
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        // An unconstrained axis keeps whatever size the rectangle already has.
        if (mode == FitMode::Unconstrained) continue;
        float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                              : LayoutUtility::GetPreferredSize(rt, axis);
        // The width is applied before the height is asked for, so a height that depends on the
        // width is measured against the new one.
        rt->SetSizeWithCurrentAnchors(axis, size);
    }
}

} // namespace engine

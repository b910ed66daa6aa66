/*
 * Answers how large a rectangle wants to be by polling the layout elements on its object. The
 * three size getters pass Query a reader for one axis and a fallback, and the preferred size
 * builds on the minimum. IgnoresLayout is a separate question that looks at the object's state and
 * its LayoutElement.
 */
#include "engine/layout/layout_utility.h"

#include "engine/core/rect_transform.h"
#include "engine/layout/layout_element.h"

#include <algorithm>

namespace engine {

namespace {
// The value of the highest-priority elements that have one; the largest among equals.
template <class Fn> float Query(const RectTransform* rect, float fallback, Fn&& read) {
    if (!rect) return fallback;
    float best = fallback;
    int bestPriority = -1 << 30;
    bool found = false;
    for (auto& c : rect->gameObject()->components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        float v = read(*e);
        // A negative value means the element has no opinion, so it can't hide a lower priority.
        // Priority 0 saying 50 and priority 1 saying -1 gives 50; priority 1 saying 20 gives 20.
        if (v < 0) continue;
        int p = e->LayoutPriority();
        if (!found || p > bestPriority) {
            best = v;
            bestPriority = p;
            found = true;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Query(rect, 0, [axis](const ILayoutElement& e) { return e.LayoutMin(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float min = GetMinSize(rect, axis);
    // The minimum serves as fallback and as floor: minimum 40 with preferred 25 gives 40.
    return std::max(min,
                    Query(rect, min, [axis](const ILayoutElement& e) { return e.LayoutPreferred(axis); }));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Query(rect, 0, [axis](const ILayoutElement& e) { return e.LayoutFlexible(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return true;
    auto* e = rect->gameObject()->GetComponent<LayoutElement>();
    return e && e->enabled() && e->ignoreLayout;
}

} // namespace engine

/*
 * Combines the enabled canvas groups on an object and its ancestors into one state, walking
 * upwards from neutral values; an object with no groups around it stays opaque and interactive.
 */
#include "engine/graphics/canvas_group.h"

#include "engine/core/fields.h"

namespace engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
    f.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroupState CanvasGroup::Cascade(const GameObject* object) {
    CanvasGroupState state;
    for (const GameObject* o = object; o; o = o->parent()) {
        bool stop = false;
        for (auto& c : o->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            state.alpha *= g->alpha;
            state.interactable = state.interactable && g->interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
            // Only noted here and acted on after the loop, so other groups on the same object
            // still count whatever their order. With alpha 0.5 here and 0.5 on the parent the
            // result is 0.25, or 0.5 when this group ignores its parents.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

} // namespace engine

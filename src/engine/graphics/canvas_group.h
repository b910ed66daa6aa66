#pragma once
// Opacity, pointer blocking and interactivity for a whole subtree. Groups cascade: an
// object's values combine every enabled group from itself up to the root, stopping
// after a group that ignores its parents.
#include "engine/core/component.h"

namespace engine {

template <class T> class Fields;

struct CanvasGroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() { AddRole(kCanvasGroupRole); }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Describe(Fields<CanvasGroup>& f);

    // What the groups above and on `object` make of it (alpha multiplied, flags and-ed).
    static CanvasGroupState Cascade(const GameObject* object);
};

} // namespace engine

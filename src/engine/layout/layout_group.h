#pragma once
// The base of the layout groups: places the active children of its object inside its
// rectangle less the padding. Inactive children (and those whose LayoutElement ignores
// layout) take no room. Placed children are anchored at the upper-left corner.
#include "engine/core/component.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/rect_offset.h"
#include "engine/layout/text_anchor.h"

#include <vector>

namespace engine {

class RectTransform;

class LayoutGroup : public Behaviour, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void OnEnable() override;
    // Places the children; LayoutRebuilder calls it every frame.
    virtual void SetLayout() = 0;

    // The children that take part, in sibling order.
    std::vector<RectTransform*> rectChildren() const;

protected:
    // Where content of `requiredSpace` (without padding) starts on `axis`, measured from
    // the left (x) or the top (y) edge, after the alignment shares out the free room.
    float GetStartOffset(int axis, float requiredSpace) const;
    // Anchors the child at the upper-left corner and places its edge `pos` from it.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    float PaddingOn(int axis) const {
        return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    }
};

} // namespace engine

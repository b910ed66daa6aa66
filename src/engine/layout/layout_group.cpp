/*
 * Supplies the steps the concrete groups share: picking the children that take part, finding where
 * aligned content starts, and writing a child's anchors, position and size. Enabling a group
 * enlists it for the layout pass.
 */
#include "engine/layout/layout_group.h"

#include "engine/core/rect_transform.h"
#include "engine/layout/layout_rebuilder.h"
#include "engine/layout/layout_utility.h"

namespace engine {

void LayoutGroup::OnEnable() {
    LayoutRebuilder::EnsureHooked();
    LayoutRebuilder::Enlist(this);
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : gameObject()->children())
        if (!LayoutUtility::IgnoresLayout(child->rectTransform())) out.push_back(child->rectTransform());
    return out;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    float required = requiredSpace + PaddingOn(axis);
    float available = axis == 0 ? rectTransform()->rect().width : rectTransform()->rect().height;
    float surplus = available - required;
    float alignment =
        axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
    float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    // A width of 300 with 10 of padding on both sides and content of 200 leaves 80, so a fraction
    // of 0.5 starts at 10 + 40 = 50. When content is too large the surplus is negative and moves
    // the start back.
    return start + surplus * alignment;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (axis == 0)
        child->sizeDelta.x = size;
    else
        child->sizeDelta.y = size;
    // The size must be written first, because the position is computed from sizeDelta.
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (axis == 0) {
        child->anchorMin.x = child->anchorMax.x = 0;
        // The anchored position is the pivot's, so an edge at 50 with width 100 and pivot 0.5
        // gives 100.
        child->anchoredPosition.x = pos + child->sizeDelta.x * child->pivot.x;
    } else {
        child->anchorMin.y = child->anchorMax.y = 1;
        // Here y points up from the top anchor, hence the negative signs.
        child->anchoredPosition.y = -pos - child->sizeDelta.y * (1 - child->pivot.y);
    }
}

} // namespace engine

/*
 * Lines children up along a main axis and fits each within the rectangle on the other. SizesOf
 * gives a child's minimum, preferred and flexible size; Total combines these into the group's own
 * minimum or preferred size, and SetChildrenAlongAxis uses the same figures to hand out the actual
 * room. Width is laid out before height, so heights are worked out from widths already set.
 */
#include "engine/layout/horizontal_or_vertical_layout_group.h"

#include "engine/core/rect_transform.h"
#include "engine/layout/layout_utility.h"

#include <algorithm>

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes
HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform* child, int axis) const {
    ChildSizes s;
    if (controls(axis)) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        Vector2 size = child->rect().size();
        // An uncontrolled child keeps its current size, so its minimum and preferred sizes are the
        // same.
        s.min = s.preferred = axis == 0 ? size.x : size.y;
        s.flexible = 0;
    }
    // Forced expansion gives a child at least one share of the spare room. If the group does not
    // control it, its slot grows while the child keeps its size.
    if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
    auto children = rectChildren();
    bool alongMain = (axis == 1) == isVertical_;
    float total = 0;
    for (auto* child : children) {
        ChildSizes s = SizesOf(child, axis);
        float v = preferred ? s.preferred : s.min;
        // Two widths of 50 and 80 with a spacing of 10 make 140 in a row, but 80 in a column,
        // where the widest child decides.
        total = alongMain ? total + v : std::max(total, v);
    }
    if (alongMain && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    return total + PaddingOn(axis);
}

float HorizontalOrVerticalLayoutGroup::LayoutMin(int axis) const {
    return Total(axis, false);
}

float HorizontalOrVerticalLayoutGroup::LayoutPreferred(int axis) const {
    return Total(axis, true);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    auto children = rectChildren();
    Rect own = rectTransform()->rect();
    float size = axis == 0 ? own.width : own.height;
    float alignment =
        axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
    bool alongMain = (axis == 1) == isVertical_;
    if (!alongMain) {
        float inner = size - PaddingOn(axis);
        for (auto* child : children) {
            ChildSizes s = SizesOf(child, axis);
            float room = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = GetStartOffset(axis, room);
            if (controls(axis)) {
                SetChildAlongAxis(child, axis, start, room);
            } else {
                float childSize = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
                // The child is aligned inside its slot: at a fraction of 0.5, a width of 60 in a
                // room of 100 starts 20 further in.
                SetChildAlongAxis(child, axis, start + (room - childSize) * alignment);
            }
        }
        return;
    }
    float totalMin = Total(axis, false), totalPreferred = Total(axis, true);
    float totalFlexible = 0;
    for (auto* child : children)
        totalFlexible += SizesOf(child, axis).flexible;
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleShare = 0;
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        // With no flexible child to absorb the surplus, the whole line is shifted by the alignment
        // instead of being stretched.
        if (totalFlexible == 0)
            pos = GetStartOffset(axis, totalPreferred - PaddingOn(axis));
        else
            flexibleShare = surplus / totalFlexible;
    }
    // With totals of 100 and 200 in a size of 150 this is 0.5, so each child gets its minimum plus
    // half the way to its preferred size. Equal totals would divide by zero.
    float minToPreferred = totalMin != totalPreferred
                               ? std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f)
                               : 0;
    for (auto* child : children) {
        ChildSizes s = SizesOf(child, axis);
        // The share stays 0 until the size exceeds the preferred total, so flexible weights divide
        // only what is left over: a surplus of 60 over weights 1 and 2 adds 20 and 40.
        float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
        if (controls(axis)) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float current = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
            SetChildAlongAxis(child, axis, pos + (childSize - current) * alignment);
        }
        // Advances by the slot rather than by the child's own size, which may be smaller.
        pos += childSize + spacing;
    }
}

} // namespace engine

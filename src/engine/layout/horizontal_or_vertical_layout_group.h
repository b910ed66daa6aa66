#pragma once
// Children in a row or a column with spacing between them. With childControlWidth/Height
// the group sets their sizes from their layout elements (minimum, preferred, flexible);
// with childForceExpand they share out the spare room.
#include "engine/layout/layout_group.h"

namespace engine {

template <class T> class Fields;

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void SetLayout() override;
    float LayoutMin(int axis) const override;
    float LayoutPreferred(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : isVertical_(vertical) {}
    template <class T> static void DescribeCommon(Fields<T>& f);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform* child, int axis) const;
    // Total (min or preferred) on `axis` with padding, as the group would ask for it.
    float Total(int axis, bool preferred) const;
    void SetChildrenAlongAxis(int axis);
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    bool isVertical_;
};

} // namespace engine

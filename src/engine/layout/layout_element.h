#pragma once
// What a layout group asks of a child: its minimum, preferred and flexible size on an
// axis (0 = width, 1 = height); a negative answer means "no opinion". A LayoutElement
// component overrides what the child's text or image would say.
#include "engine/core/component.h"

namespace engine {

template <class T> class Fields;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float LayoutMin(int) const { return -1; }
    virtual float LayoutPreferred(int) const { return -1; }
    virtual float LayoutFlexible(int) const { return -1; }
    // Higher priorities win over lower ones.
    virtual int LayoutPriority() const { return 0; }
};

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    static void Describe(Fields<LayoutElement>& f);
    float LayoutMin(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float LayoutPreferred(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float LayoutFlexible(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
};

} // namespace engine

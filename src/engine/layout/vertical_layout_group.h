#pragma once
// Children one below the other, top to bottom.
#include "engine/layout/horizontal_or_vertical_layout_group.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void Describe(Fields<VerticalLayoutGroup>& f);
};

} // namespace engine

#pragma once
// Children side by side, left to right.
#include "engine/layout/horizontal_or_vertical_layout_group.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void Describe(Fields<HorizontalLayoutGroup>& f);
};

} // namespace engine

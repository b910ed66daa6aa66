/*
 * Describes the vertical group's fields through DescribeCommon alone, adding none of its own.
 */
#include "engine/layout/vertical_layout_group.h"

#include "engine/layout/horizontal_or_vertical_layout_group_fields.h"

namespace engine {

void VerticalLayoutGroup::Describe(Fields<VerticalLayoutGroup>& f) {
    DescribeCommon(f);
}

} // namespace engine

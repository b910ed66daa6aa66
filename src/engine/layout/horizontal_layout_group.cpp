/*
 * Describes the row group with the field list it shares with columns.
 */
#include "engine/layout/horizontal_layout_group.h"

#include "engine/layout/horizontal_or_vertical_layout_group_fields.h"

namespace engine {

void HorizontalLayoutGroup::Describe(Fields<HorizontalLayoutGroup>& f) {
    DescribeCommon(f);
}

} // namespace engine

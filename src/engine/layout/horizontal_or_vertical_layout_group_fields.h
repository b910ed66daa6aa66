#pragma once
// The scene-file fields the row and column groups share; for their sources only.
#include "engine/core/fields.h"
#include "engine/layout/horizontal_or_vertical_layout_group.h"
#include "engine/layout/layout_field_codecs.h"

namespace engine {

template <class T> void HorizontalOrVerticalLayoutGroup::DescribeCommon(Fields<T>& f) {
    f.field("padding", &T::padding)
        .field("childAlignment", &T::childAlignment, TextAnchorNames())
        .field("spacing", &T::spacing)
        .field("childForceExpandWidth", &T::childForceExpandWidth)
        .field("childForceExpandHeight", &T::childForceExpandHeight)
        .field("childControlWidth", &T::childControlWidth)
        .field("childControlHeight", &T::childControlHeight);
}

} // namespace engine

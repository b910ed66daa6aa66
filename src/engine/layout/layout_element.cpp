/*
 * Names the fields through which a scene overrides a child's layout sizes. Each size starts at -1,
 * the "no opinion" answer, so an override counts only from zero up.
 */
#include "engine/layout/layout_element.h"

#include "engine/core/fields.h"

namespace engine {

void LayoutElement::Describe(Fields<LayoutElement>& f) {
    f.field("ignoreLayout", &LayoutElement::ignoreLayout)
        .field("minWidth", &LayoutElement::minWidth)
        .field("minHeight", &LayoutElement::minHeight)
        .field("preferredWidth", &LayoutElement::preferredWidth)
        .field("preferredHeight", &LayoutElement::preferredHeight)
        .field("flexibleWidth", &LayoutElement::flexibleWidth)
        .field("flexibleHeight", &LayoutElement::flexibleHeight)
        .field("layoutPriority", &LayoutElement::layoutPriority);
}

} // namespace engine

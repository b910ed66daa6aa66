#include "engine/core/rect_transform.h"

#include "engine/core/fields.h"

namespace engine {

void RectTransform::Describe(Fields<RectTransform>& f) {
    f.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .field("pivot", &RectTransform::pivot)
        .field("localScale", &RectTransform::localScale)
        .field("localRotation", &RectTransform::localRotation);
}

CURIO_COMPONENT(RectTransform)

} // namespace engine

#include "engine/graphics/outline.h"

#include "engine/core/fields.h"

namespace engine {

void Outline::Describe(Fields<Outline>& f) {
    f.field("effectColor", &Outline::effectColor)
        .field("effectDistance", &Outline::effectDistance)
        .field("useGraphicAlpha", &Outline::useGraphicAlpha);
}

} // namespace engine

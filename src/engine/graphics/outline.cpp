/*
 * Tells the graphics on its own object to look for their outline again whenever it is enabled or
 * disabled; the copies themselves are drawn by Graphic::Submit.
 */
#include "engine/graphics/outline.h"

#include "engine/core/fields.h"
#include "engine/graphics/graphic.h"

namespace engine {

void Outline::OnEnable() {
    TellGraphics();
}

void Outline::OnDisable() {
    TellGraphics();
}

void Outline::TellGraphics() const {
    for (auto* graphic : gameObject()->GetComponents<Graphic>())
        graphic->RefreshOutline();
}

void Outline::Describe(Fields<Outline>& f) {
    f.field("effectColor", &Outline::effectColor)
        .field("effectDistance", &Outline::effectDistance)
        .field("useGraphicAlpha", &Outline::useGraphicAlpha);
}

} // namespace engine

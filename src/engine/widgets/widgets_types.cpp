/*
 * Registers the widget components with the given registry under the string names by which it knows
 * them; Button, Slider and Toggle also name Selectable, the class they derive from.
 */
#include "engine/widgets/widgets_types.h"

#include "engine/core/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/toggle_group.h"

namespace engine {

void RegisterWidgetsTypes(ComponentRegistry& registry) {
    RegisterComponent<ScrollRect>(registry, "ScrollRect");
    RegisterComponent<ToggleGroup>(registry, "ToggleGroup");
    RegisterComponent<Button>(registry, "Button", "Selectable");
    RegisterComponent<Slider>(registry, "Slider", "Selectable");
    RegisterComponent<Toggle>(registry, "Toggle", "Selectable");
}

} // namespace engine

/*
 * Binds each concrete layout component to the type name it is registered under. The bases
 * LayoutGroup and HorizontalOrVerticalLayoutGroup are left out, as neither can be created on its
 * own; a new concrete layout type needs its line here.
 */
#include "engine/layout/layout_types.h"

#include "engine/core/fields.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/layout/horizontal_layout_group.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/vertical_layout_group.h"

namespace engine {

void RegisterLayoutTypes(ComponentRegistry& registry) {
    RegisterComponent<ContentSizeFitter>(registry, "ContentSizeFitter");
    RegisterComponent<GridLayoutGroup>(registry, "GridLayoutGroup");
    RegisterComponent<HorizontalLayoutGroup>(registry, "HorizontalLayoutGroup");
    RegisterComponent<LayoutElement>(registry, "LayoutElement");
    RegisterComponent<VerticalLayoutGroup>(registry, "VerticalLayoutGroup");
}

} // namespace engine

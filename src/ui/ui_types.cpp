#include "ui/ui_types.h"

#include "engine/core/fields.h"
#include "ui/aspect_fitter.h"
#include "ui/border_resiser.h"
#include "ui/end_screen_resizer.h"
#include "ui/gui_panel_resizer.h"
#include "ui/particle_resizer.h"

namespace game {

void RegisterUiTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<AspectFitter>(registry, "AspectFitter");
    engine::RegisterComponent<BorderResiser>(registry, "BorderResiser");
    engine::RegisterComponent<EndScreenResizer>(registry, "EndScreenResizer");
    engine::RegisterComponent<GUIPanelResizer>(registry, "GUIPanelResizer");
    engine::RegisterComponent<ParticleResizer>(registry, "ParticleResizer");
}

} // namespace game

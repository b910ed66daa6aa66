/*
 * Ties the HUD's component classes to the names they are registered under, so that one call with
 * the registry makes the whole folder known to the engine.
 */
#include "ui/ui_types.h"

#include "engine/core/fields.h"
#include "ui/aspect_fitter.h"
#include "ui/border_resiser.h"
#include "ui/cell_window.h"
#include "ui/end_screen_resizer.h"
#include "ui/focus_on_show.h"
#include "ui/gui_panel_resizer.h"
#include "ui/panel_fade_animation_script.h"
#include "ui/particle_resizer.h"
#include "ui/popup_info_bubble_manager.h"
#include "ui/shake_ui.h"

namespace game {

// The name is a literal apart from the class, so renaming a class in C++ leaves its registered
// name as it was. A new component needs its header included above and a line here.
void RegisterUiTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<AspectFitter>(registry, "AspectFitter");
    engine::RegisterComponent<BorderResiser>(registry, "BorderResiser");
    engine::RegisterComponent<EndScreenResizer>(registry, "EndScreenResizer");
    engine::RegisterComponent<GUIPanelResizer>(registry, "GUIPanelResizer");
    engine::RegisterComponent<ParticleResizer>(registry, "ParticleResizer");
    engine::RegisterComponent<CellWindow>(registry, "CellWindow");
    engine::RegisterComponent<FocusOnShow>(registry, "FocusOnShow");
    engine::RegisterComponent<PanelFadeAnimationScript>(registry, "PanelFadeAnimationScript");
    engine::RegisterComponent<PopupInfoBubbleManager>(registry, "PopupInfoBubbleManager");
    engine::RegisterComponent<ShakeUI>(registry, "ShakeUI");
}

} // namespace game

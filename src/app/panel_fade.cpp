/*
 * Finds a panel's animation by casting each component in turn, as PanelFade is not itself a
 * component; the first match wins.
 */
#include "app/panel_fade.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

PanelFade* PanelFade::Of(const engine::GameObject* panel) {
    if (!panel) return nullptr;
    for (const auto& component : panel->components())
        if (auto* fade = dynamic_cast<PanelFade*>(component.get())) return fade;
    return nullptr;
}

} // namespace game

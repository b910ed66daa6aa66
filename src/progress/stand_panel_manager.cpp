/*
 * Opens and closes the panel by raising flags on the PanelFadeSwitches beside it, when there is
 * one. Open just activates the object and OnEnable does the rest. Close sets closing_, which turns
 * away further calls until DeactivateLater switches the object off.
 */
#include "progress/stand_panel_manager.h"

#include "app/debuger.h"
#include "app/panel_fade_switches.h"
#include "progress/stand_progress.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"

namespace game {

void StandPanelManager::Describe(engine::Fields<StandPanelManager>& f) {
    f.method("Open", &StandPanelManager::Open).method("Close", &StandPanelManager::Close);
}

void StandPanelManager::OnEnable() {
    // A closing cut short could leave this set, and Close would then return at once.
    closing_ = false;
    if (auto* fade = GetComponent<PanelFadeSwitches>()) {
        // A panel faded out last time gets its opacities back before it grows.
        fade->resetPanel = true;
        fade->openPanel = true;
    }
}

void StandPanelManager::Open() {
    StandProgress::PlayMenuButton();
    gameObject()->SetActive(true);
}

void StandPanelManager::Close() {
    if (closing_ || !gameObject()->activeInHierarchy()) return;
    StandProgress::PlayMenuButton();
    Debuger::Log("VORTANE StandPanelManager : Close");
    closing_ = true;
    if (auto* fade = GetComponent<PanelFadeSwitches>()) fade->hidePanel = true;
    StartRoutine(DeactivateLater());
}

engine::Routine StandPanelManager::DeactivateLater() {
    co_await engine::Wait(closeDelay);
    closing_ = false;
    gameObject()->SetActive(false);
}

} // namespace game

/*
 * Holds references to the map's panels and sets which of them show when the menu is created. While
 * it lives it is also the registered activity indicator service: Awake provides it and OnDestroy
 * withdraws it. Other menu code reaches the panels through OnDialogCanvas.
 */
#include "scripts/main_menu_object_holder.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"

namespace game {

namespace {
// An unassigned reference is skipped, so a scene may leave slots empty.
void Show(const MainMenuObjectHolder::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void MainMenuObjectHolder::Describe(engine::Fields<MainMenuObjectHolder>& f) {
    using H = MainMenuObjectHolder;
    f.field("crossPromoPanel", &H::crossPromoPanel)
        .field("energyDialog", &H::energyDialog)
        .field("energyTutorial", &H::energyTutorial)
        .field("activityIndicator", &H::activityIndicator)
        .field("scrollMapPanel", &H::scrollMapPanel)
        .field("menuPanel", &H::menuPanel)
        .field("mapPanel", &H::mapPanel)
        .field("mobileUIPanel", &H::mobileUIPanel)
        .field("standaloneUIPanel", &H::standaloneUIPanel)
        .field("standPanel", &H::standPanel)
        .field("controllerTutorial", &H::controllerTutorial)
        .field("playButton", &H::playButton)
        .field("prescriptCanvas", &H::prescriptCanvas)
        .method("ShowActivityIndicator", &H::ShowActivityIndicator);
}

void MainMenuObjectHolder::Awake() {
    engine::ProvideService<MenuActivityIndicator>(this, this);
    Show(menuPanel, false);
    Show(standaloneUIPanel, false);
    Show(mobileUIPanel, true);
}

void MainMenuObjectHolder::Start() {
    engine::PlayerPrefs::Save();
}

void MainMenuObjectHolder::OnDestroy() {
    // Pairs with the registration in Awake; without it the service would still point to this
    // object after its destruction.
    engine::WithdrawService<MenuActivityIndicator>(this);
}

void MainMenuObjectHolder::ShowActivityIndicator() {
    Show(activityIndicator, true);
}

// Looks the canvas up by name on each call and keeps no pointer, so a scene change leaves nothing
// stale. Callers must handle null.
MainMenuObjectHolder* MainMenuObjectHolder::OnDialogCanvas() {
    auto* canvas = engine::GameObject::Find("DialogCanvas");
    return canvas ? canvas->GetComponent<MainMenuObjectHolder>() : nullptr;
}

} // namespace game

/*
 * Handles the energy dialog's buttons: closing it, passing on to the shop, leaving for the menu
 * and buying an item. The shop path ends by hiding this dialog, while a purchase leaves it open
 * and goes to the purchasing object of AppController. EnergyPanelManager is separate and just
 * hides its own object when it wakes.
 */
#include "services/energy_dialog_manager.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/kivo_purchasing.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "hints/game_buttons_panel.h"
#include "services/dialog_steps.h"
#include "services/shop_panel_manager.h"

namespace game {

void EnergyDialogManager::Describe(engine::Fields<EnergyDialogManager>& f) {
    using M = EnergyDialogManager;
    f.field("Text1", &M::Text1)
        .field("Text2", &M::Text2)
        .field("Text3", &M::Text3)
        .field("Text4", &M::Text4)
        .field("Text5", &M::Text5)
        .field("Text6", &M::Text6)
        .field("Text7", &M::Text7)
        .field("panel1", &M::panel1)
        .field("panel2", &M::panel2)
        .field("ButtonBuy", &M::ButtonBuy)
        .field("ButtonWatchVideo", &M::ButtonWatchVideo)
        .field("ShopGO", &M::ShopGO)
        .method("CloseDialog", &M::CloseDialog)
        .method("CloseEnergyDialog", &M::CloseEnergyDialog)
        .method("ButtonBuyPressed", &M::ButtonBuyPressed)
        .method("MenuButton", &M::MenuButton)
        .method("GetItButton", &M::GetItButton)
        .method("ButtonWatchVideoPressed", &M::ButtonWatchVideoPressed);
}

// Swaps panel1 for panel2 inside the dialog; the dialog's own object stays active, unlike in
// CloseEnergyDialog.
void EnergyDialogManager::CloseDialog() {
    DialogSteps::PlayMenuSound();
    if (panel1) panel1->SetActive(false);
    if (panel2) panel2->SetActive(true);
}

void EnergyDialogManager::CloseEnergyDialog() {
    DialogSteps::PlayMenuSound();
    gameObject()->SetActive(false);
}

// A shop set on this dialog wins over the one on GameButtonsPanel; null when neither is there.
engine::GameObject* EnergyDialogManager::Shop() const {
    if (ShopGO) return ShopGO.Get();
    auto* panel = GameButtonsPanel::Instance.Get();
    return panel ? panel->ShopGO.Get() : nullptr;
}

void EnergyDialogManager::ButtonBuyPressed() {
    engine::GameObject* shop = Shop();
    auto* manager = shop ? shop->GetComponent<ShopPanelManager>() : nullptr;
    // Returning here keeps the energy dialog open, so the player is not left with neither dialog
    // nor shop.
    if (!manager) {
        Debuger::LogWarning("EnergyDialogManager : no shop to open");
        return;
    }
    manager->OpenShopDialog();
    // Set after OpenShopDialog has returned, so code running inside that call does not see the new
    // value yet.
    manager->wasOpenedFromEnergyDialog = true;
    DialogSteps::Open(shop);
    CloseEnergyDialog();
}

void EnergyDialogManager::MenuButton() {
    // The load is asynchronous and the button can be pressed again meanwhile; the flag stops a
    // second event and a second load.
    if (loadSceneInProgress) return;
    AnalyticsManager::LogEvent("LoadMenuFromEnegryPanel");
    loadSceneInProgress = true;
    // Straight to the main menu, past the scene flow and its offers.
    engine::SceneManager::Get().LoadSceneAsync(1);
}

void EnergyDialogManager::GetItButton(const std::string& itemID) {
    DialogSteps::PlayClickSound();
    Debuger::Log("EnergyDialogManager: GetItButton Click - " + itemID);
    auto* app = AppController::Instance.Get();
    // Checked before the event is logged, so a press without a network shows an alert and is not
    // counted as PressBuy.
    if (!DialogSteps::InternetReachable()) {
        Debuger::LogError("ERROR : Network Not Reachable");
        if (app) app->DisplayDialog("alert_error", "No internet connection!");
        return;
    }
    AnalyticsManager::LogEvent("PressBuy" + itemID, DialogSteps::LevelParameters());
    if (auto* purchasing = app ? app->GetKivoPurchasing() : nullptr) purchasing->BuyItem(itemID);
}

void EnergyPanelManager::Describe(engine::Fields<EnergyPanelManager>& f) {
    f.field("redPanel", &EnergyPanelManager::redPanel).field("greenPanel", &EnergyPanelManager::greenPanel);
}

void EnergyPanelManager::Awake() {
    // The panel starts hidden, so other code has to activate it before it can be seen.
    gameObject()->SetActive(false);
}

} // namespace game

/*
 * Hands the caller's registry the component types of the shop and the dialogs, each under a string
 * equal to its class name.
 */
#include "services/services_types.h"

#include "engine/core/fields.h"
#include "services/energy_dialog_manager.h"
#include "services/hint_bonus_panel_manager.h"
#include "services/message_dialog.h"
#include "services/rate_panel_manager.h"
#include "services/shop_item_script.h"
#include "services/shop_panel_manager.h"
#include "services/suggest_dialog_manager.h"

namespace game {

// The list is kept by hand, one call per type: a component added to one of the included headers is
// not registered here until it gets its own line, as the two energy types from one header show.
void RegisterServicesTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<EnergyDialogManager>(registry, "EnergyDialogManager");
    engine::RegisterComponent<EnergyPanelManager>(registry, "EnergyPanelManager");
    engine::RegisterComponent<HintBonusPanelManager>(registry, "HintBonusPanelManager");
    engine::RegisterComponent<MessageDialog>(registry, "MessageDialog");
    engine::RegisterComponent<RatePanelManager>(registry, "RatePanelManager");
    engine::RegisterComponent<ShopItemScript>(registry, "ShopItemScript");
    engine::RegisterComponent<ShopPanelManager>(registry, "ShopPanelManager");
    engine::RegisterComponent<SuggestDialogManager>(registry, "SuggestDialogManager");
}

} // namespace game

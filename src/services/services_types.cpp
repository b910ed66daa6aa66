#include "services/services_types.h"

#include "engine/core/fields.h"
#include "services/message_dialog.h"
#include "services/shop_item_script.h"
#include "services/shop_panel_manager.h"

namespace game {

void RegisterServicesTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<MessageDialog>(registry, "MessageDialog");
    engine::RegisterComponent<ShopItemScript>(registry, "ShopItemScript");
    engine::RegisterComponent<ShopPanelManager>(registry, "ShopPanelManager");
}

} // namespace game

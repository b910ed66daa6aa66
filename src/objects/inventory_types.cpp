/*
 * Registers the inventory panel, the draggable key and the place that takes keys as engine
 * components under their text names, and adds the inventory's installer to the ones that fill each
 * run's action table.
 */
#include "objects/objects_types.h"

#include "engine/core/fields.h"
#include "objects/inventory_actions.h"
#include "objects/inventory_catcher.h"
#include "objects/key_transform.h"
#include "objects/place_keys_controller.h"
#include "rules/action_handlers.h"

namespace game {

void RegisterInventoryTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<InventoryCatcher>(registry, "InventoryCatcher");
    engine::RegisterComponent<KeyTransform>(registry, "KeyTransform");
    engine::RegisterComponent<PlaceKeysController>(registry, "PlaceKeysController");
    // Every run's action table puts objects into the inventory (torepo).
    ActionHandlers::AddInstaller(&InventoryActions::Install);
}

} // namespace game

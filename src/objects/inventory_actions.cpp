/*
 * Connects the AT_ToRepo rule action to the scene's inventory: Install registers the handler, and
 * ToRepo passes on the actor's id.
 */
#include "objects/inventory_actions.h"

#include "objects/inventory_catcher.h"
#include "rules/action_handlers.h"

namespace game {

void InventoryActions::Install(ActionHandlers& table) {
    table.Register(GPAction::ActType::AT_ToRepo, &ToRepo);
}

void InventoryActions::ToRepo(const ActionContext& context) {
    if (auto* inventory = InventoryCatcher::Instance()) inventory->AddToInventory(context.actorId);
}

} // namespace game

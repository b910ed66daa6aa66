/*
 * Looks the inventory up among the engine's services on every call and keeps no pointer to it.
 */
#include "rules/rule_inventory.h"

#include "engine/core/engine.h"

namespace game {

RuleInventory* RuleInventory::Find() {
    return engine::FindService<RuleInventory>();
}

} // namespace game

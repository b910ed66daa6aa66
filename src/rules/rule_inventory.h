#pragma once
// What rule conditions ask of the scene's inventory: the inventory provides it as a service
// while it lives. Without a provider (the scene has none) conditions on the inventory are false.
#include <string>

namespace game {

class RuleInventory {
public:
    virtual ~RuleInventory() = default;
    // The name of the object held by the slot, empty when the slot is empty or unknown.
    virtual std::string GetObjectInSlotName(const std::string& slotName) = 0;
    virtual bool IsObjectInRepo(const std::string& objectName) = 0;

    // The active scene's inventory; null when it has none.
    static RuleInventory* Find();
};

} // namespace game

#pragma once
// What rule conditions ask of the scene's inventory. The inventory registers a finder that
// answers the live inventory of the active scene; until one is registered, or while the scene
// has none, conditions on the inventory are false.
#include <functional>
#include <string>

namespace game {

class RuleInventory {
public:
    virtual ~RuleInventory() = default;
    // The name of the object held by the slot, empty when the slot is empty or unknown.
    virtual std::string GetObjectInSlotName(const std::string& slotName) = 0;
    virtual bool IsObjectInRepo(const std::string& objectName) = 0;

    using Finder = std::function<RuleInventory*()>;
    // Replaces the finder; an empty one means that no scene has an inventory.
    static void SetFinder(Finder finder);
    // The active scene's inventory; null when it has none.
    static RuleInventory* Find();
};

} // namespace game

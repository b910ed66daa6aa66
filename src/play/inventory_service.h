#pragma once
// What the find game and the HUD ask of the scene's inventory: the inventory provides it while
// it lives.
#include <string>

namespace game {

class InventoryService {
public:
    virtual ~InventoryService() = default;
    // AddItemToRepository(repoID, -1, none, none), showing the inventory first when hidden;
    // false when the inventory cannot take the item.
    virtual bool AddToInventory(const std::string& repoID) = 0;
    // After the last find: the drag-and-drop tutorial bubble at the first slot, once per install.
    virtual void ShowInventoryTutorial() = 0;
    // Whether the scene's inventory is in use (the HUD keeps its panel shown).
    virtual bool IsInventoryActive() const = 0;
};

} // namespace game

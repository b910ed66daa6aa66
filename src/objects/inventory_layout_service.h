#pragma once
// What the inventory asks of the HUD's layout: lay the inventory strip out again after a slot
// was shown or hidden (the task panel beside it shrinks or grows). The HUD's panel resizer
// provides it while it lives; without it the strip keeps its size.
namespace game {

class InventoryLayoutService {
public:
    virtual ~InventoryLayoutService() = default;
    virtual void ResizeRepository() = 0;
};

} // namespace game

#pragma once
// Autoplay of a list location with an inventory (the Cellar): the find strategy plays the
// list; once nothing is left to find, each place of the board that does not yet hold the key
// it waits for gets that key dragged onto it from the inventory strip, through the pointer
// like a player's finger. A list location without places is played by the find strategy
// alone. Finished when the end dialog opens; stuck when the board did not change for a while.
#include "tools/autoplay_find_strategy.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class InventoryCatcher;

class AutoplayInventoryStrategy : public AutoplayStrategy {
public:
    // After a drop: the key flies to its place at 30 units a frame, then settles.
    static constexpr double dropSettleSeconds = 1.5;
    // After the list is done: the panel's last word goes and the drag tutorial shows first. A
    // record replayed at a slightly other frame time still finds the strip open for drags.
    static constexpr double listDoneSettleSeconds = 1;
    // Nothing changed on the board for this long with nothing left to drag: stuck.
    static constexpr double stuckAfterSeconds = 20;

    AutoplayVerdict Think(AutoplayPointer& pointer, double now) override;

    // What the board shows: each place's name with the key lying on it ("-" for none).
    static std::string BoardState(const InventoryCatcher& inventory);
    // The next drag: a place still without the key it waits for, and that key lying in its
    // slot ready to be picked up; false when there is none.
    static bool NextDrag(const InventoryCatcher& inventory, engine::GameObject*& key,
                         engine::GameObject*& place);

private:
    AutoplayFindStrategy find_;
    std::string boardState_;
    double lastChange_ = -1;
    double listDoneAt_ = -1;
    double lookAgainAt_ = 0;
};

} // namespace game

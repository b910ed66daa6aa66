#pragma once
// The hint once nothing is left to find in a location with an inventory: the first free place
// of the board (in the inventory's order) is ringed together with the first inventory item it
// waits for; with no place free, the first key lying on a place that does not wait for it is
// sent home instead.
namespace engine {
class GameObject;
}

namespace game {

class InventoryCatcher;
class KeyTransform;

class PlaceKeyHint {
public:
    struct Choice {
        bool found = false;                  // a free place or a wrong key: the hint is given
        engine::GameObject* place = nullptr; // the free place to ring
        engine::GameObject* item = nullptr;  // the item it waits for (null: nothing is ringed)
        KeyTransform* wrongKey = nullptr;    // the key to send home
    };
    // `anyPlace`: every place counts, whatever its type (the pairs game); otherwise only
    // active places.
    static Choice Choose(const InventoryCatcher& inventory, bool anyPlace);
};

} // namespace game

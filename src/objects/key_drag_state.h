#pragma once
// What the keys and places of the current run remember between pointer events: the key
// picked up last (kept once its drag is over, until the key dies with its scene) and the place
// the pointer entered last. Weak references, so they read null once their objects are gone.
#include "engine/base/run_state.h"
#include "engine/core/ref.h"

namespace game {

class KeyTransform;
class PlaceKeysController;

struct KeyDragState {
    engine::Ref<KeyTransform> lastKey;
    engine::Ref<PlaceKeysController> lastPlace;

    static KeyDragState& Current() { return engine::Run<KeyDragState>(); }
};

} // namespace game

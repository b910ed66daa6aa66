#pragma once
// The hint tour's speech bubbles: the game's popup bubbles (AppController::CreatePopupBubble),
// pointing at an object of the HUD found by name, choosing their side themselves, on the
// object's canvas, until they are closed.
#include "engine/core/ref.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class HintBubble {
public:
    // A bubble named `bubbleName` pointing at the active object named `targetName`, saying the
    // text of `textKey`; null, with a warning, when the object is missing or the application
    // object makes no bubble (it says why).
    static engine::GameObject* Create(const std::string& targetName, const std::string& textKey,
                                      const std::string& bubbleName);
    // Destroys the bubble (if it is still there) and forgets it.
    static void Close(engine::Ref<engine::GameObject>& bubble);
};

} // namespace game

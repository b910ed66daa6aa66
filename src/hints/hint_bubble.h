#pragma once
// The hint tour's speech bubbles: the game's popup bubble (AppController::CreatePopupBubble)
// where the application object has the bubble template; otherwise a text panel of the tour's
// own above the object it points at (below it when there is no room above), kept on the
// screen, its arrow under the object, on the object's canvas over everything there. Either
// stays until it is closed.
#include "engine/core/ref.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class HintBubble {
public:
    // The tour's own bubble: a picture with a Text below it and a child "Arrow".
    static inline const std::string templatePath = "Templates/Hud/HintBubble";
    // Units between the object and the bubble (room for the arrow), also kept free at the
    // canvas edges.
    static constexpr float gap = 14;

    // A bubble named `bubbleName` pointing at the active object named `targetName`, saying the
    // text of `textKey`; null, with a warning, when the object or the template is missing.
    static engine::GameObject* Create(const std::string& targetName, const std::string& textKey,
                                      const std::string& bubbleName);
    // Destroys the bubble (if it is still there) and forgets it.
    static void Close(engine::Ref<engine::GameObject>& bubble);
    // Places the bubble at the object, on the object's canvas.
    static void Place(engine::GameObject* bubble, const engine::GameObject* target);
};

} // namespace game

#pragma once
// A speech bubble pointing at a scene object. AppController::CreatePopupBubble makes it from
// the bubble template, names it, puts it beside its target and hands the rest to the bubble
// component of the template, which answers this interface.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// Where the bubble's arrow sits on the bubble; `automatic` lets the bubble choose the side
// that keeps it on screen.
enum class BubbleArrowPosition {
    centerBottom = 0,
    centerTop = 1,
    left = 2,
    right = 3,
    leftBottom = 4,
    rightBottom = 5,
    leftTop = 6,
    rightTop = 7,
    automatic = 8,
};

class PopupBubble {
public:
    virtual ~PopupBubble() = default;
    // Lays the bubble out beside `target` with the localised `popupText` and shows it.
    // `scale` -1 keeps the template's size; `hideTimeInSecond` 0 keeps it until closed;
    // `setParentToCanvas` moves it under the target's canvas, keeping its place on screen.
    virtual void CreatePopupBubble(engine::GameObject* target, const std::string& popupText,
                                   float hideTimeInSecond, BubbleArrowPosition position, float scale,
                                   bool setParentToCanvas) = 0;
};

} // namespace game

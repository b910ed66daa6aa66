#pragma once
// What the event system hands to handlers: the selection events' base data, the move
// data of navigation and the pointer data of presses, drags and scrolls.
#include "engine/base/math_types.h"
#include "engine/core/ref.h"
#include "engine/events/raycast_result.h"
#include "engine/graphics/camera.h"

#include <vector>

namespace engine {

class GameObject;

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // A handler marks the event as taken.
    void Use() { used = true; }
    bool used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

enum class InputButton { Left, Right, Middle };

class PointerEventData : public BaseEventData {
public:
    int pointerId = -1; // -1 the mouse, else the finger id of a touch
    Vector2 position;   // screen pixels, origin lower-left
    Vector2 delta;      // since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    double clickTime = 0;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;

    Ref<GameObject> pointerEnter;    // the object the pointer is over (the topmost hit)
    Ref<GameObject> pointerPress;    // the object that took the press (a down or click handler)
    Ref<GameObject> rawPointerPress; // the object hit at the press, handler or not
    Ref<GameObject> pointerDrag;     // the object that takes the drag
    // Every object the last raycast hit, topmost first.
    std::vector<Ref<GameObject>> hovered;
    // The objects that received enter and not yet exit, the deepest first.
    std::vector<Ref<GameObject>> entered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Whether pointerCurrentRaycast was taken at this position since the pointer last moved
    // or a button changed; the event system raycasts again only when it was not.
    bool raycastCurrent = false;

    Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
    Camera* pressEventCamera() const { return pointerPressRaycast.camera.Get(); }
    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }
};

} // namespace engine

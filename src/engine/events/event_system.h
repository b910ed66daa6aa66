#pragma once
// The event system: once a frame (FramePhase::Input) it raycasts each pointer (the
// mouse is pointer -1, touches use their finger ids), delivers pointer down, up, click,
// enter, exit, drag and scroll events to the hit object's handlers or the first parent
// that has one, keeps the selected object, and moves the selection with the
// "Horizontal" and "Vertical" axes, "Submit" and "Cancel". One instance is current: the
// last one enabled.
#include "engine/core/component.h"
#include "engine/events/event_data.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

template <class T> class Fields;
class InputState;

class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;
    Ref<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;

    static void Describe(Fields<EventSystem>& f);
    ~EventSystem() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The current event system, or null.
    static EventSystem* current();

    // One pass over the input state; the engine calls it in FramePhase::Input.
    void Process();
    // Every raycast target under the screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screen);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Sends deselect to the old and select to the new object; null clears the selection.
    void SetSelectedGameObject(GameObject* object);
    // Whether pointer `pointerId` is over an interface object (-1 the mouse).
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The data of a pointer; null when that pointer is not known (a lifted finger).
    PointerEventData* GetPointerEventData(int pointerId);
    // The same, created when missing.
    PointerEventData& GetOrCreatePointerEventData(int pointerId);

private:
    void ProcessMouse(const InputState& input);
    void ProcessTouches(const InputState& input);
    void ProcessPointer(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void Raycast(PointerEventData& data);
    static bool RaycastStale(const PointerEventData& data, bool pressed, bool released);
    void Press(PointerEventData& data, GameObject* over);
    void Release(PointerEventData& data, GameObject* over, bool isTouch);
    void Drag(PointerEventData& data);
    void Scroll(PointerEventData& data);
    void ExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over);
    bool SendMove(const InputState& input);
    void SendSubmitAndCancel(const InputState& input);
    void SelectSomethingToNavigateFrom();

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    int hookId_ = 0;
    void* hookEngine_ = nullptr;
    int consecutiveMoves_ = 0;
    double previousActionTime_ = -1e9;
    Vector2 lastMoveVector_;
};

} // namespace engine

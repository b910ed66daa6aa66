/*
 * Turns one frame's input state into calls on event handlers. Process lets only the current system
 * work: the touches or the mouse update their PointerEventData, and ProcessPointer renews a stale
 * raycast before it delivers enter, press, and then either release or drag. The pointer data lives
 * across frames in pointers_, so Press leaves there what Drag and Release act on later. Navigation
 * follows the pointers and works on the selected object, and a move that was taken keeps submit
 * and cancel from being sent in the same frame.
 */
#include "engine/events/event_system.h"

#include "engine/base/time.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/events/execute_events.h"
#include "engine/events/graphic_raycaster.h"
#include "engine/events/input_state.h"
#include "engine/events/pointer_handlers.h"
#include "engine/events/selectable.h"
#include "engine/graphics/graphic.h"
#include "engine/layout/layout_rebuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The run's enabled event systems, the newest last.
struct EventSystems {
    std::vector<EventSystem*> enabled;
};
std::vector<EventSystem*>& Enabled() {
    return Run<EventSystems>().enabled;
}

// Two presses on the same object this close together count as a double click.
constexpr double kDoubleClickSeconds = 0.3;
constexpr float kMoveDeadZone = 0.6f;

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* o) {
    return std::any_of(list.begin(), list.end(), [o](const Ref<GameObject>& r) { return r.Get() == o; });
}

// Finds the nearest object that is an ancestor of both, where an object counts as its own
// ancestor: for a label and the button that holds it, the result is the button. Null when either
// is null or they share no parent.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}
} // namespace

void EventSystem::Describe(Fields<EventSystem>& f) {
    f.field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
        .field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .field("horizontalAxis", &EventSystem::horizontalAxis)
        .field("verticalAxis", &EventSystem::verticalAxis)
        .field("submitButton", &EventSystem::submitButton)
        .field("cancelButton", &EventSystem::cancelButton)
        .field("inputActionsPerSecond", &EventSystem::inputActionsPerSecond)
        .field("repeatDelay", &EventSystem::repeatDelay);
}

EventSystem::~EventSystem() {
    std::erase(Enabled(), this);
}

void EventSystem::OnEnable() {
    // Erasing first keeps each system in the list once and moves one that is enabled again to the
    // end, which makes it current.
    std::erase(Enabled(), this);
    Enabled().push_back(this);
    LayoutRebuilder::EnsureHooked();
    auto* engine = Engine::Current();
    // A hook id of 0 means not hooked, so enabling twice adds no second hook that would process
    // the input twice a frame.
    if (!engine || hookId_) return;
    hookEngine_ = engine;
    hookId_ = engine->AddPhaseHook(FramePhase::Input, [this] { Process(); });
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    auto* engine = Engine::Current();
    // The id belongs to the engine that gave it, so it is handed back only while that engine is
    // still the running one. hookEngine_ is compared and never dereferenced.
    if (engine && engine == hookEngine_ && hookId_) engine->RemovePhaseHook(hookId_);
    hookId_ = 0;
    hookEngine_ = nullptr;
}

void EventSystem::Start() {
    // A selection made before Start, by another object's code for example, is kept.
    if (firstSelectedGameObject && !selected_) SetSelectedGameObject(firstSelectedGameObject.Get());
}

EventSystem* EventSystem::current() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    return GraphicRaycaster::RaycastAll(screen);
}

void EventSystem::Process() {
    // Each enabled system has its own hook, so the others must step back here or every event would
    // be sent more than once.
    if (current() != this) return;
    const InputState& input = InputState::Current();
    // While a touch is present the mouse is not processed, so one gesture does not act as two
    // pointers.
    if (input.touchCount() > 0)
        ProcessTouches(input);
    else if (input.mousePresent)
        ProcessMouse(input);
    if (!sendNavigationEvents) return;
    if (!SendMove(input)) SendSubmitAndCancel(input);
}

// --- selection ---------------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A handler that selects something while a selection change runs is ignored.
    if (selecting_ || selected_.Get() == object) return;
    selecting_ = true;
    BaseEventData data;
    // Deselect handlers run while the old object is still the selected one, select handlers when
    // the new one already is.
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    // The handler is searched from the hit object upward, so pressing the label inside a selected
    // button keeps the selection. Pressing something without a select handler gives null and
    // clears it. This only clears: selecting the pressed object is left to others.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (selectHandler != selected_.Get()) SetSelectedGameObject(nullptr);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A lookup with find keeps a mere question from creating data for an unknown pointer.
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second->pointerEnter;
}

PointerEventData* EventSystem::GetPointerEventData(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

PointerEventData& EventSystem::GetOrCreatePointerEventData(int pointerId) {
    auto& slot = pointers_[pointerId];
    if (!slot) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = pointerId;
    }
    return *slot;
}

// --- pointers ------------------------------------------------------------------------

void EventSystem::ProcessMouse(const InputState& input) {
    bool isNew = !pointers_.count(-1);
    PointerEventData& data = GetOrCreatePointerEventData(-1);
    // A new pointer has no earlier position; measured from the default one, its first delta would
    // be a jump across the screen.
    data.delta = isNew ? Vector2{} : input.mousePosition - data.position;
    data.position = input.mousePosition;
    data.scrollDelta = input.mouseScrollDelta;
    data.button = InputButton::Left;
    ProcessPointer(data, input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), false);
    // Scrolling comes last because it uses the raycast that ProcessPointer has just brought up to
    // date.
    Scroll(data);
}

void EventSystem::ProcessTouches(const InputState& input) {
    for (const Touch& touch : input.touches) {
        bool isNew = !pointers_.count(touch.fingerId);
        PointerEventData& data = GetOrCreatePointerEventData(touch.fingerId);
        data.delta = isNew ? Vector2{} : touch.position - data.position;
        data.position = touch.position;
        data.scrollDelta = {};
        data.button = InputButton::Left;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        ProcessPointer(data, touch.phase == TouchPhase::Began, released, true);
        // The data is dropped after the release has been delivered, so a later touch with the same
        // finger id starts afresh, with no delta from where the last one ended.
        if (released) pointers_.erase(touch.fingerId);
    }
}

void EventSystem::Raycast(PointerEventData& data) {
    auto hits = RaycastAll(data.position);
    data.hovered.clear();
    for (auto& h : hits)
        data.hovered.push_back(h.gameObject);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    data.raycastCurrent = true;
}

// A resting pointer over a still room hits what it hit last frame: the raycast through
// every object is taken again only when the pointer moved, scrolled or pressed, or what it
// was over went away (hidden, destroyed).
bool EventSystem::RaycastStale(const PointerEventData& data, bool pressed, bool released) {
    if (!data.raycastCurrent || pressed || released || data.IsPointerMoving() || data.IsScrolling())
        return true;
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // Something was hit (hovered holds it) and has been destroyed since.
    if (!over) return !data.hovered.empty();
    // The object may still be active while the graphic that was hit is gone, disabled or no longer
    // a raycast target; then the hit does not count any more.
    const Graphic* graphic = data.pointerCurrentRaycast.graphic.Get();
    return !over->activeInHierarchy() || !graphic || !graphic->enabled() || !graphic->raycastTarget;
}

void EventSystem::ProcessPointer(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    if (RaycastStale(data, pressed, released)) Raycast(data);
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // The pointer enters what it is over before pressing it, so a control is highlighted
    // before it is pressed; a release is delivered before the pointer leaves.
    if (!released || pressed) ExitAndEnter(data, over);
    if (pressed) Press(data, over);
    // Press and release can fall in one frame, as with a quick tap; both are then delivered, the
    // press first. A release skips Drag, since it ends the drag itself.
    if (released) {
        Release(data, over, isTouch);
        return;
    }
    Drag(data);
}

void EventSystem::Press(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    // A zero delta also keeps Drag from doing anything in the frame of the press.
    data.delta = {};
    data.dragging = false;
    // Set back to true at each press, before OnInitializePotentialDrag, where a handler can turn
    // it off to start its drag at the first movement.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // The same data object serves one event after another, so the mark left by an earlier one must
    // go.
    data.used = false;
    // This comes before the down handlers, so a selection that one of them makes is not cleared
    // again.
    DeselectIfSelectionChanged(over);

    // The down handlers run before pointerPress, rawPointerPress and pointerDrag are set below, so
    // they do not yet find this press in those fields.
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](auto& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not downs must still count as pressed, or Release would
    // send it neither up nor click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    double now = Time::realtimeSinceStartup();
    if (pressed && pressed == data.pointerPress.Get() && now - data.clickTime < kDoubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // The object that takes the drag may be another than the pressed one, such as a scrolling list
    // around a button.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), [&](auto& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Release(PointerEventData& data, GameObject* over, bool isTouch) {
    GameObject* pressed = data.pointerPress.Get();
    // Up goes to the object that took the press, wherever the pointer is by now.
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the press and the release to lead to the same object: pressed on one button
    // and released over another, the first gets its up and neither gets a click.
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](auto& h) { h.OnPointerClick(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // OnEndDrag comes after up and click, and only when OnBeginDrag was sent. By then pointerPress
    // is null, while dragging is still true.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger is over nothing, so it leaves all it had entered. The mouse stays where it
    // is, and the enter that ProcessPointer put off for the release is made up for below.
    if (isTouch) {
        ExitAndEnter(data, nullptr);
        return;
    }
    ExitAndEnter(data, over);
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // The distance is taken from the press position, not from the last frame, so slow movement
        // adds up. With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108),
        // which is exactly 10 away, but not yet at (106, 107).
        bool far = Vector2::Distance(data.pressPosition, data.position) >= threshold;
        if (!data.useDragThreshold || far) {
            ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                                      [&](auto& h) { h.OnBeginDrag(data); });
            // The pass goes on from here, so the first OnDrag follows OnBeginDrag in the same
            // frame.
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // A drag takes the pointer from the pressed object: it gets its up and no click.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        // When one object takes both press and drag, this is skipped: it keeps its press and gets
        // its up, and perhaps a click, at the release.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                  [&](auto& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnDrag(data); });
}

void EventSystem::Scroll(PointerEventData& data) {
    if (!data.IsScrolling()) return;
    // The event goes to the hit object or the first parent that handles scrolling, so a list
    // scrolls while the pointer is over one of its items.
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                    [&](auto& h) { h.OnScroll(data); });
}

// Sends exits and enters only for the part of the hierarchy that changes. Going from a label in a
// button to an icon, both in one panel, the label and then the button get exit and the icon gets
// enter; the panel, being the common root, gets neither.
void EventSystem::ExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.Get();
    if (!newEnter || !oldEnter) {
        // Without an old object, perhaps because it was destroyed, there is no path to climb, so
        // all that is still listed gets its exit. The loop runs over a copy because a handler may
        // change the list.
        auto entered = data.entered;
        for (auto& o : entered)
            ExecuteEvents::Execute<IPointerExitHandler>(o.Get(), [&](auto& h) { h.OnPointerExit(data); });
        data.entered.clear();
        data.pointerEnter = nullptr;
        if (!newEnter) return;
    }
    if (oldEnter && oldEnter == newEnter) return;
    GameObject* common = CommonRoot(data.pointerEnter.Get(), newEnter);
    for (GameObject* t = data.pointerEnter.Get(); t && t != common; t = t->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t, [&](auto& h) { h.OnPointerExit(data); });
        // References to destroyed objects are cleared out along the way.
        std::erase_if(data.entered, [t](const Ref<GameObject>& r) { return r.Get() == t || !r; });
    }
    data.pointerEnter = newEnter;
    // Holds the new object and its parents below the common root, deepest first. Moving from a
    // child to its own parent leaves it empty, so there are exits but no enter.
    std::vector<GameObject*> chain;
    for (GameObject* t = newEnter; t && t != common; t = t->parent())
        chain.push_back(t);
    // The list stays deepest first: the new chain goes in front of the ancestors kept.
    std::vector<Ref<GameObject>> fresh;
    for (GameObject* t : chain)
        if (!Contains(data.entered, t)) fresh.push_back(t);
    // The list is complete before the first enter handler runs, so a handler that looks at entered
    // finds the new state.
    data.entered.insert(data.entered.begin(), fresh.begin(), fresh.end());
    for (GameObject* t : chain)
        ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](auto& h) { h.OnPointerEnter(data); });
}

// --- navigation --------------------------------------------------------------------

void EventSystem::SelectSomethingToNavigateFrom() {
    if (firstSelectedGameObject && firstSelectedGameObject->activeInHierarchy()) {
        SetSelectedGameObject(firstSelectedGameObject.Get());
        return;
    }
    // The first object chosen is inactive or not set, so the first control that can be used and
    // navigated is taken. If there is none, the selection stays empty.
    for (auto* s : Selectable::allSelectables())
        if (s->IsInteractable() && s->navigation != NavigationMode::None) {
            SetSelectedGameObject(s->gameObject());
            return;
        }
}

bool EventSystem::SendMove(const InputState& input) {
    Vector2 movement{input.GetAxis(horizontalAxis), input.GetAxis(verticalAxis)};
    if (std::fabs(movement.x) < 1e-4f && std::fabs(movement.y) < 1e-4f) {
        // Letting go of the axes ends the series, so the next push moves at once.
        consecutiveMoves_ = 0;
        return false;
    }
    double now = Time::realtimeSinceStartup();
    // The dot product is positive when the new direction is less than 90 degrees from that of the
    // last move.
    bool similar = movement.x * lastMoveVector_.x + movement.y * lastMoveVector_.y > 0;
    // The first repeat waits longer than the later ones, so a short push moves one step. With the
    // defaults, a held axis moves at 0, 0.5, 0.6 and 0.7 seconds. A turn to another direction
    // waits only 0.1. The lower bound of 0.01 prevents a division by zero.
    double wait =
        similar && consecutiveMoves_ == 1 ? repeatDelay : 1.0 / std::max(0.01f, inputActionsPerSecond);
    // The small slack lets a frame that falls on the due time pass in spite of rounding.
    if (consecutiveMoves_ > 0 && now < previousActionTime_ + wait - 1e-6) return false;
    AxisEventData data;
    data.moveVector = movement;
    // The stronger axis decides: (0.7, 0.2) is Right, (0.5, 0.3) is too weak and gives None, and
    // equal strengths go to the vertical axis.
    if (std::fabs(movement.x) < kMoveDeadZone && std::fabs(movement.y) < kMoveDeadZone)
        data.moveDir = MoveDirection::None;
    else if (std::fabs(movement.x) > std::fabs(movement.y))
        data.moveDir = movement.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    else
        data.moveDir = movement.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    if (data.moveDir == MoveDirection::None) {
        consecutiveMoves_ = 0;
        return false;
    }
    // A turn starts a new series, so repeatDelay applies again before the new direction repeats.
    if (!similar) consecutiveMoves_ = 0;
    ++consecutiveMoves_;
    previousActionTime_ = now;
    lastMoveVector_ = movement;
    if (!selected_) {
        SelectSomethingToNavigateFrom();
        // This move only picks a starting point. Returning true keeps a submit in the same frame
        // from reaching the object just selected.
        return true;
    }
    ExecuteEvents::Execute<IMoveHandler>(selected_.Get(), [&](IMoveHandler& h) { h.OnMove(data); });
    // Unless a handler calls Use on the move, submit and cancel are still looked at in this frame.
    return data.used;
}

void EventSystem::SendSubmitAndCancel(const InputState& input) {
    if (!selected_) return;
    BaseEventData data;
    if (input.GetButtonDown(submitButton))
        ExecuteEvents::Execute<ISubmitHandler>(selected_.Get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
    // selected_ is read again here, so if the submit handler changed the selection, cancel goes to
    // the new object.
    if (input.GetButtonDown(cancelButton))
        ExecuteEvents::Execute<ICancelHandler>(selected_.Get(), [&](ICancelHandler& h) { h.OnCancel(data); });
}

} // namespace engine

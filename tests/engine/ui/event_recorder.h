/*
 * Gives the pointer tests something to read back: components whose event handlers each add one
 * line to a shared journal. A scene file names a recorder on an object, the event system calls its
 * handlers, and the test compares the journal with the expected lines. The types must be
 * registered before a scene that names them is loaded.
 */
#pragma once
// A component that writes down every interface event it receives, as "Object.Event".
#include "engine/core/component.h"
#include "engine/events/pointer_handlers.h"

#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace ui_test {

// Hands out the list itself, not a copy, so a test can clear it just before the step it checks.
std::vector<std::string>& Journal();
// The recorders are component types scene files of these tests name.
void RegisterRecorders(engine::ComponentRegistry& registry);

class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IScrollHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnScroll(engine::PointerEventData&) override { Note("scroll"); }

private:
    void Note(const char* what);
};

// Handles no presses, just as Recorder handles no drags, so a scene can give the two roles to
// different objects.
class DragRecorder : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("endDrag"); }

private:
    void Note(const char* what);
};

} // namespace ui_test

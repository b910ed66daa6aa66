#pragma once
// A control that runs its onClick when clicked or submitted: scene bindings
// ("cup:PickItem.Pick") first, then listeners added in code.
#include "engine/core/event.h"
#include "engine/events/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event onClick;

    static void Describe(Fields<Button>& f);

    // Runs onClick when the button is active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
};

} // namespace engine

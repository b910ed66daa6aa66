/*
 * Left clicks and submits both go through Press, which checks that the button is active and
 * interactable before it invokes onClick, so code calling Press directly gets the same check.
 */
#include "engine/widgets/button.h"

#include "engine/core/fields.h"

namespace engine {

void Button::Describe(Fields<Button>& f) {
    f.field("onClick", &Button::onClick).method("Press", &Button::Press);
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

} // namespace engine

/*
 * Looks up the object's button on waking and starts a delayed selection at each enabling; the
 * button is tested again after the wait.
 */
#include "ui/focus_on_show.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/widgets/button.h"

namespace game {

void FocusOnShow::Describe(engine::Fields<FocusOnShow>&) {}

void FocusOnShow::Awake() {
    m_Button = GetComponent<engine::Button>();
}

void FocusOnShow::OnEnable() {
    StartRoutine(SelectLater());
}

engine::Routine FocusOnShow::SelectLater() {
    co_await engine::WaitRealtime(focusDelay);
    if (m_Button) m_Button->Select();
}

} // namespace game

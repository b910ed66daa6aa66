#pragma once
// Gives a button the gamepad focus a second after it is shown (in real time, so a paused game
// still gets there), so a player with a controller can press it at once.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Button;
template <class T> class Fields;
} // namespace engine

namespace game {

class FocusOnShow : public engine::Behaviour {
public:
    static constexpr float focusDelay = 1;
    engine::Ref<engine::Button> m_Button;

    static void Describe(engine::Fields<FocusOnShow>& f);
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine SelectLater();
};

} // namespace game

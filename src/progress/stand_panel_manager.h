#pragma once
// The main menu's stand panel: whenever it becomes active it opens with its panel animation
// (whoever shows it); Close fades it and hides it half a second later (its close button and
// the back action call it).
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
template <class T> class Fields;
} // namespace engine

namespace game {

class StandPanelManager : public engine::Behaviour {
public:
    static constexpr float closeDelay = 0.5f;

    static void Describe(engine::Fields<StandPanelManager>& f);
    void OnEnable() override;

    void Open();
    void Close();

private:
    engine::Routine DeactivateLater();
    bool closing_ = false;
};

} // namespace game

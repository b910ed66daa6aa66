#pragma once
// The main menu's stand panel: it opens with its panel animation and closes by fading, then
// hides half a second later (its close button and the back action call Close).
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

    void Open();
    void Close();

private:
    engine::Routine DeactivateLater();
    bool closing_ = false;
};

} // namespace game

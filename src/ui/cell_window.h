#pragma once
// A window that shows only the cells lying in it: each frame every graphic below it is drawn
// when its centre is inside the window's rectangle and hidden otherwise. The star counter's
// digit strips jump a whole cell at a time, so exactly one cell of each strip shows.
#include "engine/core/component.h"

namespace engine {
template <class T> class Fields;
}

namespace game {

class CellWindow : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CellWindow>& f);
    void LateUpdate() override;
    // Shows and hides the cells for where they are now.
    void Refresh();
};

} // namespace game

#pragma once
// Letterbox borders around a script picture: bars above and below when the picture is less
// tall than its parent, else bars left and right when it is narrower.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class BorderResiser : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> topBottomBorders;
    std::vector<engine::Ref<engine::GameObject>> leftRightBorders;

    static void Describe(engine::Fields<BorderResiser>& f);

    // Shows the borders one frame later, when the picture has its final size.
    void ActivateBorders();
    void DeactivateBorders();
    // Sizes and shows the borders for the current sizes at once.
    void ApplyBorders();

private:
    engine::Routine ActivateLater();
};

} // namespace game

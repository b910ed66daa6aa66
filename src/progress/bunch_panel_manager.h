#pragma once
// The panel a bunch button opens: its background takes the bunch's picture and box, and the
// bunch's location buttons fade in on it; closing hides them again.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/graphics/sprite.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class BunchPanelManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> backImage;
    std::vector<engine::Ref<engine::GameObject>> items;

    // The fade-in of each button: this many steps, this far apart.
    static constexpr int fadeSteps = 60;
    static constexpr float fadeStepSeconds = 0.016f;

    static void Describe(engine::Fields<BunchPanelManager>& f);

    // Shows the buttons that are not hidden and gives the background the picture, the size
    // and the centre (map units).
    void SetBunch(const std::vector<engine::GameObject*>& currentItems, engine::SpriteRef newBackSprite,
                  float panelSize_x, float panelSize_y, float panelCenter_x, float panelCenter_y);
    void CloseBunch();

private:
    engine::Routine FadeIn(engine::Ref<engine::GameObject> button);
};

} // namespace game

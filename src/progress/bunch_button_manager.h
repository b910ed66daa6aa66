#pragma once
// One button on the map for several locations (the rooms of the house): pressing it centres
// the map on it and opens its panel with the buttons of those locations, framed by a box
// around them in the button's own shape.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class BunchButtonManager : public engine::Behaviour {
public:
    // Object names of the location buttons, separated by ",".
    std::string itemsList;
    std::vector<engine::Ref<engine::GameObject>> itemsButtonsList;
    engine::Ref<engine::GameObject> bunchPanel;
    // Shown while the route's current location is one of the bunch.
    engine::Ref<engine::GameObject> currentLocationPointer;
    // The map panel the buttons lie on.
    engine::Ref<engine::GameObject> parent;

    static void Describe(engine::Fields<BunchButtonManager>& f);
    // The object names of a comma-separated list, trimmed, empty ones left out.
    static std::vector<std::string> Names(const std::string& list);
    void Awake() override;
    void Start() override;

    void OpenBunch();

    // The panel's size for a box around the buttons, in the bunch button's aspect
    // (width / height): as high as the box when the aspect is wider than it, else as wide.
    static engine::Vector2 PanelSize(engine::Rect box, float aspect);
    // The box around the rectangles, widened on every side by `margin`.
    static engine::Rect BoxAround(const std::vector<engine::Rect>& rects, float margin);
    // True when the bunch holds the location's button.
    bool HoldsLocation(const std::string& location) const;

private:
    void ShowPointer();
};

} // namespace game

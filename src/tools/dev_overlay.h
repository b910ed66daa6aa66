#pragma once
// The --dev overlay, shown and hidden with the "DevOverlay" button of the input mapping (F2):
// every findable object of the location outlined with its name beside it, and, for a moment
// after each tap, the circle of the background catcher's tolerance around the tap (the
// catcher's own measure: BackCatcher::TolerancePixels). It lives on the dev tools' canvas,
// which only a development run makes.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class DevOutlineGraphic;

class DevOverlay : public engine::Behaviour {
public:
    static constexpr const char* toggleButton = "DevOverlay";
    // The key that toggles it when the input mapping has no such button.
    static constexpr const char* toggleKey = "F2";
    static constexpr double tapShownSeconds = 1.5;

    engine::Ref<DevOutlineGraphic> outlines;
    engine::Ref<engine::GameObject> labels; // the parent of the name labels

    static void Describe(engine::Fields<DevOverlay>& f);
    void Update() override;
    void LateUpdate() override;

    bool shown() const { return shown_; }
    void SetShown(bool shown);
    // The findable objects of the running location: active or latent find objects that are
    // active in the scene.
    static std::vector<engine::GameObject*> Findables();
    // The tap tolerance, in screen pixels, of the location's background catcher (a plain
    // location's when the scene has none).
    static float TapTolerancePixels();

private:
    void NoteTap();
    void PlaceLabels(const std::vector<engine::GameObject*>& objects);
    engine::Text* Label(size_t index);

    bool shown_ = false;
    std::optional<engine::Vector2> tap_;
    double tapTime_ = 0;
    std::vector<engine::Ref<engine::Text>> labelPool_;
};

} // namespace game

#pragma once
// What the --dev overlay draws besides its labels: an outline around each findable object
// (green while the task panel lists it, yellow otherwise) and, for a moment after each tap, the
// circle within which the background catcher still finds an object. It draws through the
// frame's draw list like any graphic and catches no rays.
#include "engine/base/math_types.h"
#include "engine/core/ref.h"
#include "engine/graphics/graphic.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class DevOutlineGraphic : public engine::Graphic {
public:
    struct Target {
        engine::Ref<engine::GameObject> object;
        bool listed = false;
    };
    // Screen pixels of an outline's line.
    static constexpr float lineWidth = 2;
    static constexpr int circleSegments = 40;

    std::vector<Target> targets;
    // The last tap and the catcher's tolerance around it, in screen pixels; none: no circle.
    std::optional<engine::Vector2> tap;
    float tapRadius = 0;
    float tapAlpha = 1;

    static void Describe(engine::Fields<DevOutlineGraphic>& f);
    void Awake() override;

protected:
    void SubmitPass(engine::DrawList& list, const engine::DrawContext& context,
                    const engine::DrawPass& pass) const override;

private:
    static void SubmitOutline(engine::DrawList& list, const engine::GameObject& object, engine::Color color);
    void SubmitCircle(engine::DrawList& list) const;
};

} // namespace game

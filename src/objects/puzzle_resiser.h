#pragma once
// Fits the puzzle area (the object tagged "Items", sized in texture pixels in the scene) into
// the space its parent leaves, one frame after it wakes (when the HUD has shrunk the level
// panel), and scales the backing and every piece with it, their right places too. Provides the
// puzzle's zoom to the rules while it lives.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "rules/level_zoom_service.h"

namespace engine {
template <class T> class Fields;
}

namespace game {

class PuzzleResiser : public engine::Behaviour, public LevelZoomService {
public:
    // Screen pixels per puzzle unit once fitted.
    float kZoom = 1.1f;
    // The area's size before fitting.
    float width = 0;
    float height = 0;
    engine::Rect rect;
    // Share of the parent the picture may cover, so a frame of the garden shows round it.
    float fill = 0.94f;

    static void Describe(engine::Fields<PuzzleResiser>& f);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fits the area now.
    void ResetSize();
    // The factor that fits an area of `area` units into `space` (a share `fill` of it).
    static float FitFactor(engine::Vector2 area, engine::Vector2 space, float fill);

    std::optional<float> LevelZoom() const override { return kZoom; }

private:
    engine::Routine FitNextFrame();
    bool fitted_ = false;
};

} // namespace game

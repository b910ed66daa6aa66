#pragma once
// The scene picture's cover zoom, on "BackgroundArt": the factor that makes the picture cover
// the screen (in a differences scene: fill its height), kept for the panorama and the rules'
// moves. A plain picture is resized by it; a panorama's tiles are sized by the panorama, so its
// BackgroundArt only keeps the factor. Adjusts when created and on every change of the screen.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "rules/level_zoom_service.h"

namespace engine {
template <class T> class Fields;
}

namespace game {

class GUIParameters;
struct ScreenSizeEventArgs;

class LevelController : public engine::Behaviour, public LevelZoomService {
public:
    // The factor applied last and the product of all applied so far.
    float zoom = 1;
    float cummulativeZoom = 1;
    // The picture's size before any zoom; zero takes the object's own size.
    engine::Vector2 level;
    float zoomWidth = 1;
    float zoomHeight = 1;
    // Only the height counts (the two pictures of a differences scene sit side by side).
    bool fitHeight = false;
    // Whether the object itself takes the zoomed size (off in a panorama).
    bool resizePicture = true;

    static void Describe(engine::Fields<LevelController>& f);
    void Awake() override;
    void OnDestroy() override;

    // Measures the screen and applies the cover zoom once more.
    void Adjust();
    std::optional<float> LevelZoom() const override { return cummulativeZoom; }

    // The cover zoom of a picture of `picture` size on a `screen`: the larger of the two ratios
    // (the height ratio alone with fitHeight). Zero sizes give 1.
    static float CoverZoom(engine::Vector2 screen, engine::Vector2 picture, bool heightOnly);

    // The "BackgroundArt" of the scene; null when it has none.
    static LevelController* Current();

private:
    engine::Vector2 ScreenSize() const;
    void OnScreenSizeChanged(GUIParameters* source, const ScreenSizeEventArgs& args);
    engine::Ref<GUIParameters> screen_;
    int screenListener_ = 0;
};

} // namespace game

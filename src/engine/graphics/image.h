#pragma once
// A sprite drawn in its rectangle, tinted by its colour. Filled images show a part of
// the picture (a bar or a pie); an alpha threshold lets transparent pixels pass rays.
#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

#include <optional>

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: the start corner or edge.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Rays pass where the picture's alpha is below this; 0 tests only the rectangle.
    float alphaHitTestMinimumThreshold = 0;

    static void Describe(Fields<Image>& f);

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    // The local rectangle the picture covers (narrower than rect() with preserveAspect).
    Rect drawRect() const;
    // For bar fills, the shown part of drawRect() and of the sprite's texture rectangle;
    // the whole of both for every other type (radial fills are cut into a fan as drawn).
    void FilledRects(Rect& local, Rect& texture) const;
    // The picture's alpha at a local point (clamped into the picture); empty without a
    // sprite or without an alpha mask that knows the texture.
    std::optional<float> AlphaAtLocalPoint(Vector2 local) const;
    // Whether the alpha threshold lets a ray hit the picture at a local point: always with
    // threshold 0, never above 1, otherwise where the alpha reaches it (a texture the alpha
    // mask does not know counts as opaque, so a missing mask never makes objects untappable).
    bool AlphaHitTestPasses(Vector2 local) const;

    bool IsRaycastLocationValid(Vector2 screen, const Camera* camera) const override;
    // Its picture starts decoding as it becomes active, so a hidden one costs nothing yet.
    void Prefetch() override;
    void OnEnable() override;

protected:
    // Its sprite (a plain rectangle of its colour without one) in drawRect(); a radial
    // fill short of full as a fan.
    void SubmitPass(DrawList& list, const DrawContext& context, const DrawPass& pass) const override;

private:
    bool IsRadiallyFilled() const;
};

} // namespace engine

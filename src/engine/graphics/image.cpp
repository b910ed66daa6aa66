/*
 * Turns a sprite and its fill settings into a single quad or fan, and tests pointer rays against
 * the picture's alpha. Drawing and hit testing both start from drawRect, so the aspect fit is the
 * same for what is seen and what is touched. Bar fills shrink the quad and its texture part
 * together, while radial fills keep both whole and cut a polygon out of them.
 */
#include "engine/graphics/image.h"

#include "engine/core/rect_transform.h"
#include "engine/graphics/alpha_mask.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/radial_fill.h"
#include "engine/graphics/rect_transform_utility.h"
#include "engine/graphics/texture_info.h"
#include "engine/graphics/ui_field_codecs.h"

#include <algorithm>

namespace engine {

void Image::Prefetch() {
    if (sprite) TextureInfo::Current().WillDraw(sprite->texturePath);
}

void Image::OnEnable() {
    // The base call looks up the outline; without it the image would draw none until an outline
    // next announced itself.
    Graphic::OnEnable();
    if (sprite) TextureInfo::Current().WillDraw(sprite->texturePath);
}

void Image::Describe(Fields<Image>& f) {
    f.field("sprite", &Image::sprite)
        .field("type", &Image::type,
               {{"Simple", ImageType::Simple},
                {"Sliced", ImageType::Sliced},
                {"Tiled", ImageType::Tiled},
                {"Filled", ImageType::Filled}})
        .field("preserveAspect", &Image::preserveAspect)
        .field("fillMethod", &Image::fillMethod,
               {{"Horizontal", FillMethod::Horizontal},
                {"Vertical", FillMethod::Vertical},
                {"Radial90", FillMethod::Radial90},
                {"Radial180", FillMethod::Radial180},
                {"Radial360", FillMethod::Radial360}})
        .field("fillAmount", &Image::fillAmount)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    rectTransform()->SetSize(sprite->size());
}

Rect Image::drawRect() const {
    Rect r = rectTransform()->rect();
    // A sprite without area has no usable ratio, and the division below would fail, so the full
    // rectangle is returned.
    if (!preserveAspect || !sprite || sprite->size().x <= 0 || sprite->size().y <= 0) return r;
    if (r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = sprite->size().x / sprite->size().y;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rectTransform()->pivot;
    // The picture touches two sides and the pivot shares out the spare room. In a 200x100
    // rectangle a 100x25 sprite becomes 200x50, and a 50x50 one becomes 100x100, moved right by 50
    // with pivot 0.5.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    }
    float w = r.height * spriteRatio;
    return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

void Image::FilledRects(Rect& local, Rect& texture) const {
    local = drawRect();
    texture = sprite ? sprite->rect : Rect{0, 0, 1, 1};
    if (type != ImageType::Filled) return;
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Horizontal) {
        // The same fraction is cut from both rectangles, so the picture is cropped and not
        // squeezed. At amount 0.25 a width of 200 loses 150, and origin 1 moves the start by 150
        // to keep the right-hand 50.
        float cut = local.width * (1 - amount), texCut = texture.width * (1 - amount);
        if (fillOrigin == 1) {
            local.x += cut;
            texture.x += texCut;
        }
        local.width -= cut;
        texture.width -= texCut;
    } else if (fillMethod == FillMethod::Vertical) {
        float cut = local.height * (1 - amount), texCut = texture.height * (1 - amount);
        if (fillOrigin == 1) {
            local.y += cut;
            texture.y += texCut;
        }
        local.height -= cut;
        texture.height -= texCut;
    }
}

bool Image::IsRadiallyFilled() const {
    // A full radial fill shows everything, so it takes the plain quad path.
    return type == ImageType::Filled && fillMethod != FillMethod::Horizontal &&
           fillMethod != FillMethod::Vertical && fillAmount < 1;
}

void Image::SubmitPass(DrawList& list, const DrawContext& context, const DrawPass& pass) const {
    QuadCommand quad;
    if (sprite) quad.texture = sprite->texturePath;
    FilledRects(quad.local, quad.pixels);
    // Only the local rectangle moves, not the texture part; the placement applies afterwards, so
    // an outline's offset turns and scales with the image.
    quad.local.x += pass.offset.x;
    quad.local.y += pass.offset.y;
    quad.placement = {rectTransform()->LocalToWorld(), context.screenOrigin};
    quad.color = pass.color;
    if (!IsRadiallyFilled()) return list.AddQuad(quad);
    // At amount 0 the polygon is empty and AddFan adds nothing.
    list.AddFan(quad, RadialFillPolygon(fillMethod, fillOrigin, fillClockwise, fillAmount));
}

std::optional<float> Image::AlphaAtLocalPoint(Vector2 local) const {
    auto* mask = AlphaMask::Current();
    if (!sprite || !mask) return std::nullopt;
    Rect r = drawRect();
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    // Measured over the whole drawRect, so a partial fill does not change which pixel is looked
    // up.
    float u = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    float v = std::clamp((local.y - r.y) / r.height, 0.0f, 1.0f);
    Rect t = sprite->rect;
    Vector2 pixel{t.x + u * t.width, t.y + v * t.height};
    // The last row and column belong to the picture too.
    pixel.x = std::min(pixel.x, t.xMax() - 0.5f);
    // At v = 1 a 64-pixel-high sprite starting at 0 would give 64, one past the last row; the cap
    // of 63.5 stays inside row 63.
    pixel.y = std::min(pixel.y, t.yMax() - 0.5f);
    return mask->AlphaAt(sprite->texturePath, pixel);
}

bool Image::AlphaHitTestPasses(Vector2 local) const {
    if (alphaHitTestMinimumThreshold <= 0) return true;
    // Must come before the lookup, since an unknown alpha passes below whatever the threshold.
    if (alphaHitTestMinimumThreshold > 1) return false;
    // The lookup clamps into the picture, so a point in the empty margin would otherwise take the
    // alpha of the nearest edge pixel.
    if (preserveAspect && !drawRect().Contains(local)) return false;
    auto alpha = AlphaAtLocalPoint(local);
    return !alpha || *alpha >= alphaHitTestMinimumThreshold;
}

bool Image::IsRaycastLocationValid(Vector2 screen, const Camera* camera) const {
    if (alphaHitTestMinimumThreshold <= 0) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screen, camera, local))
        return false;
    return AlphaHitTestPasses(local);
}

} // namespace engine

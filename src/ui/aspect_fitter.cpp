/*
 * Works out an aspect ratio, fits it into the parent's rectangle and writes the result to the
 * object's own rectangle. This happens on waking and again in each late update, so changes to the
 * parent or sprite are followed.
 */
#include "ui/aspect_fitter.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"

namespace game {

void AspectFitter::Describe(engine::Fields<AspectFitter>& f) {
    f.field("aspectRatio", &AspectFitter::aspectRatio);
}

void AspectFitter::Awake() {
    Fit();
}

void AspectFitter::LateUpdate() {
    Fit();
}

// Zero means there is no usable ratio, and Fit then leaves the rectangle alone.
float AspectFitter::Aspect() const {
    if (aspectRatio > 0) return aspectRatio;
    auto* image = GetComponent<engine::Image>();
    if (!image || !image->sprite) return 0;
    const engine::Vector2 size = image->sprite->size();
    return size.y > 0 ? size.x / size.y : 0;
}

// Tries the full width first. Aspect 2 in an 800 x 600 parent gives 800 x 400; in 800 x 300 the
// height of 400 is too much, so it becomes 600 x 300.
void AspectFitter::FittedSize(float aspect, float parentWidth, float parentHeight, float& width,
                              float& height) {
    width = parentWidth;
    height = aspect > 0 ? parentWidth / aspect : parentHeight;
    if (height <= parentHeight) return;
    height = parentHeight;
    width = parentHeight * aspect;
}

void AspectFitter::Fit() {
    const float aspect = Aspect();
    if (aspect <= 0) return;
    auto* rt = rectTransform();
    const engine::Rect parent = rt->parentRect();
    float width = 0;
    float height = 0;
    FittedSize(aspect, parent.width, parent.height, width, height);
    rt->anchorMin = {0.5f, 0.5f};
    rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {width, height};
}

} // namespace game

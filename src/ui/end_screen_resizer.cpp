/*
 * Scales the dialog uniformly and centres it on its anchors, once on waking and again whenever
 * ResizeDialog is called.
 */
#include "ui/end_screen_resizer.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

#include <algorithm>

namespace game {

void EndScreenResizer::Describe(engine::Fields<EndScreenResizer>&) {}

void EndScreenResizer::Awake() {
    ResizeDialog();
}

// A 400 x 300 dialog in an 800 x 450 parent may be 540 wide, so the scale is 1.35; an empty dialog
// keeps scale 1.
float EndScreenResizer::DialogScale(float w, float h, float parentWidth, float parentHeight) {
    if (w <= 0 || h <= 0) return 1;
    const float target = std::min(w / h * 0.9f * parentHeight, 0.9f * parentWidth);
    return target / w;
}

void EndScreenResizer::ResizeDialog() {
    auto* rt = rectTransform();
    const engine::Vector2 size = rt->size();
    const engine::Rect parent = rt->parentRect();
    const float scale = DialogScale(size.x, size.y, parent.width, parent.height);
    rt->localScale = {scale, scale, 1};
    rt->anchoredPosition = {0, 0};
}

} // namespace game

/*
 * Fades and scales a panel in answer to switches that other code sets. Awake shrinks the content
 * and records the starting opacities. Update then checks the switches each frame: a reset writes
 * the recorded opacities back at once, while hiding and opening each stop the running routines and
 * start their own. A canvas group, when present, stands in for the separate pictures and texts
 * throughout. Opening changes only the scale, so a panel that has been faded out needs the reset
 * switch as well to be visible again.
 */
#include "ui/panel_fade_animation_script.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"

#include <algorithm>

namespace game {

using engine::Graphic;

namespace {
template <class T> std::vector<Graphic*> GraphicsUnder(const engine::GameObject* panel) {
    std::vector<Graphic*> out;
    for (T* g : panel->GetComponentsInChildren<T>(true))
        out.push_back(g);
    return out;
}

// Pairs graphics with recorded values by index, so the panel must still list its children in the
// order seen by RememberOpacities. The double bound covers children added or removed since then:
// extra graphics keep their current alpha.
void Restore(const std::vector<Graphic*>& graphics, const std::vector<float>& alphas) {
    for (size_t i = 0; i < graphics.size() && i < alphas.size(); ++i)
        graphics[i]->color.a = alphas[i];
}

void Lower(const std::vector<Graphic*>& graphics, float step) {
    for (Graphic* g : graphics)
        g->color.a = std::max(0.0f, g->color.a - step);
}

void Clear(const std::vector<Graphic*>& graphics) {
    for (Graphic* g : graphics)
        g->color.a = 0;
}
} // namespace

void PanelFadeAnimationScript::Describe(engine::Fields<PanelFadeAnimationScript>& f) {
    using P = PanelFadeAnimationScript;
    f.field("openPanel", &P::openPanel)
        .field("hidePanel", &P::hidePanel)
        .field("resetPanel", &P::resetPanel)
        .field("applyScaling", &P::applyScaling);
}

engine::RectTransform* PanelFadeAnimationScript::Content() const {
    engine::GameObject* first = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
    return first ? first->rectTransform() : nullptr;
}

// Collected afresh on each call, so a fade holds no pointers across the frames it waits for.
std::vector<Graphic*> PanelFadeAnimationScript::Pictures() const {
    return GraphicsUnder<engine::Image>(gameObject());
}

std::vector<Graphic*> PanelFadeAnimationScript::Texts() const {
    return GraphicsUnder<engine::Text>(gameObject());
}

engine::CanvasGroup* PanelFadeAnimationScript::Group() const {
    return GetComponent<engine::CanvasGroup>();
}

void PanelFadeAnimationScript::Awake() {
    for (auto* above = gameObject()->parent(); above; above = above->parent())
        if (above->GetComponent<PanelFadeAnimationScript>()) applyScaling = false;
    ScaleContent(closedScale);
    RememberOpacities();
}

// Has to run before the first fade, as the values read here are the only ones RestoreOpacities can
// return to.
void PanelFadeAnimationScript::RememberOpacities() {
    if (auto* group = Group()) {
        canvasGroupAlphaValue = group->alpha;
        return;
    }
    imagesAlphaValue.clear();
    textAlphaValue.clear();
    for (Graphic* g : Pictures())
        imagesAlphaValue.push_back(g->color.a);
    for (Graphic* g : Texts())
        textAlphaValue.push_back(g->color.a);
}

void PanelFadeAnimationScript::RestoreOpacities() {
    if (auto* group = Group()) {
        group->alpha = canvasGroupAlphaValue;
        return;
    }
    Restore(Pictures(), imagesAlphaValue);
    Restore(Texts(), textAlphaValue);
}

void PanelFadeAnimationScript::Update() {
    if (resetPanel) {
        resetPanel = false;
        RestoreOpacities();
    }
    if (hidePanel) {
        StopAllRoutines();
        StartRoutine(HideRoutine());
    }
    if (openPanel) {
        // Ends a fade still under way, which would otherwise go on lowering the opacities and
        // shrink the content at its end.
        StopAllRoutines();
        StartRoutine(OpenRoutine());
    }
}

void PanelFadeAnimationScript::ScaleContent(float scale) {
    if (auto* content = Content()) content->localScale = {scale, scale, scale};
}

engine::Routine PanelFadeAnimationScript::OpenRoutine() {
    ScaleContent(closedScale);
    co_await engine::EndOfFrame();
    openPanel = false;
    float scale = closedScale;
    while (scale <= 1) {
        scale += openStep;
        ScaleContent(scale);
        co_await engine::NextFrame();
    }
}

engine::Routine PanelFadeAnimationScript::HideRoutine() {
    hidePanel = false;
    if (auto* group = Group()) {
        group->alpha = 0;
    } else {
        // The amount taken off grows with s, so the losses add up: 0 + 0.01 + ... + 0.14 = 1.05
        // clears an opaque picture in the fifteenth frame. Texts lose three times as much, and 3 *
        // (0.01 + ... + 0.08) = 1.08 clears them in the ninth. The content keeps its scale until
        // the loop has ended.
        for (float s = 0; s <= 1; s += fadeStep) {
            Lower(Pictures(), s);
            Lower(Texts(), textFadeFactor * s);
            co_await engine::EndOfFrame();
        }
        Clear(Pictures());
        Clear(Texts());
    }
    ScaleContent(closedScale);
}

} // namespace game

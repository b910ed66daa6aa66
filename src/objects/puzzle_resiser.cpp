/*
 * Fits the area once: Start waits a frame, ResetSize measures the area against its parent, and
 * FitFactor gives one factor for both axes. That factor then scales the area, its direct children
 * and the pieces' right places, so place checks still compare matching coordinates. The resulting
 * kZoom is offered as a service from Awake to OnDestroy.
 */
#include "objects/puzzle_resiser.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "objects/game_logic_puzzle.h"
#include "objects/puzzle_pick.h"

#include <algorithm>

namespace game {

void PuzzleResiser::Describe(engine::Fields<PuzzleResiser>& f) {
    f.field("fill", &PuzzleResiser::fill).method("ResetSize", &PuzzleResiser::ResetSize);
}

void PuzzleResiser::Awake() {
    engine::ProvideService<LevelZoomService>(this, this);
}

void PuzzleResiser::OnDestroy() {
    engine::WithdrawService<LevelZoomService>(this);
}

void PuzzleResiser::Start() {
    StartRoutine(FitNextFrame());
}

engine::Routine PuzzleResiser::FitNextFrame() {
    co_await engine::NextFrame();
    ResetSize();
}

float PuzzleResiser::FitFactor(engine::Vector2 area, engine::Vector2 space, float share) {
    if (area.x <= 0 || area.y <= 0 || space.x <= 0 || space.y <= 0) return 1;
    // The tighter axis decides: 1000 by 500 in 800 by 600 at 0.94 gives min(0.752, 1.128) = 0.752.
    return std::min(space.x * share / area.x, space.y * share / area.y);
}

void PuzzleResiser::ResetSize() {
    if (fitted_) return; // the pieces' places are scaled once
    engine::RectTransform* rt = gameObject()->rectTransform();
    engine::RectTransform* parent = rt->parent();
    if (!parent) return;
    // Set only once a parent exists, so a call without one can be repeated.
    fitted_ = true;
    // Read before the anchors change, because with stretched anchors the size follows from them.
    width = rt->size().x;
    height = rt->size().y;
    const float k = FitFactor({width, height}, parent->size(), fill);
    rt->anchorMin = {0.5f, 0.5f};
    rt->anchorMax = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {width * k, height * k};
    rect = rt->rect();
    const float pixels = rt->lossyScale().y;
    kZoom = (pixels > 0 ? pixels : 1) * k;
    for (auto& child : gameObject()->children()) {
        auto* crt = child->rectTransform();
        crt->anchoredPosition = crt->anchoredPosition * k;
        crt->sizeDelta = crt->sizeDelta * k;
        if (auto* pick = child->GetComponent<PuzzlePick>()) pick->startPosition = pick->startPosition * k;
    }
}

} // namespace game

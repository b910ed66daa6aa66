/*
 * Measures the gap between the object and its parent and gives half of it to each border of one
 * pair. ActivateBorders defers this work to a routine, while ApplyBorders does it directly.
 */
#include "ui/border_resiser.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

namespace game {

void BorderResiser::Describe(engine::Fields<BorderResiser>& f) {
    f.field("topBottomBorders", &BorderResiser::topBottomBorders)
        .field("leftRightBorders", &BorderResiser::leftRightBorders)
        .method("ActivateBorders", &BorderResiser::ActivateBorders)
        .method("DeactivateBorders", &BorderResiser::DeactivateBorders);
}

void BorderResiser::ActivateBorders() {
    // An object that is inactive in the hierarchy starts no routine, so the request is dropped,
    // not kept for later.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(ActivateLater());
}

engine::Routine BorderResiser::ActivateLater() {
    co_await engine::NextFrame();
    ApplyBorders();
}

void BorderResiser::ApplyBorders() {
    const engine::Vector2 own = rectTransform()->size();
    const engine::Rect parent = rectTransform()->parentRect();
    // A parent 600 high around a picture 500 high leaves 50 for each bar.
    const float vertical = (parent.height - own.y) / 2;
    if (vertical != 0) {
        for (const auto& border : topBottomBorders) {
            if (!border) continue;
            border->SetActive(true);
            border->rectTransform()->SetSizeWithCurrentAnchors(1, vertical);
        }
        // The side bars are reached only when the heights match exactly; any vertical difference
        // settles the choice for the top and bottom pair.
        return;
    }
    const float horizontal = (parent.width - own.x) / 2;
    for (const auto& border : leftRightBorders) {
        if (!border) continue;
        border->SetActive(true);
        border->rectTransform()->SetSizeWithCurrentAnchors(0, horizontal);
    }
}

void BorderResiser::DeactivateBorders() {
    for (const auto& list : {&topBottomBorders, &leftRightBorders})
        for (const auto& border : *list)
            if (border) border->SetActive(false);
}

} // namespace game

/*
 * Start does all the work: it schedules the object's destruction and launches a move and a fade,
 * both shorter than the object's life.
 */
#include "progress/add_to_score_script.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/text.h"
#include "engine/tween/tween.h"

namespace game {

void AddToScoreScript::Describe(engine::Fields<AddToScoreScript>&) {}

void AddToScoreScript::Start() {
    engine::Destroy(gameObject(), lifeTime);
    engine::RectTransform* rect = rectTransform();
    const engine::Vector2 screen = engine::ScreenSize::Get().size();
    // The anchored position that puts the text at that point of the screen.
    const engine::Vector2 from = rect->anchoredPosition;
    // Moved only to read back the anchored position there: a 1000 by 500 screen gives the point
    // (880, 475).
    rect->SetPosition({targetX * screen.x, targetY * screen.y});
    const engine::Vector2 to = rect->anchoredPosition;
    rect->anchoredPosition = from;
    engine::Tween::Move(rect, to, flightTime);
    if (auto* text = GetComponent<engine::Text>()) engine::Tween::Fade(text, 0, fadeTime);
}

} // namespace game

// Scrolling the scene view to a hinted object.
#include "hints/game_buttons_panel.h"

#include "app/debuger.h"
#include "engine/base/time.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "objects/panorama_scrolling_manager.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

std::string Point(Vector2 p) {
    return "(" + Debuger::Text(p.x) + ", " + Debuger::Text(p.y) + ")";
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

} // namespace

void GameButtonsPanel::ScrollMoveToObj(GameObject* hitObj, float delay) {
    if (!hitObj) return;
    const char* viewName = hintsType == HintsType::difference ? "LevelCanvasLeft" : "LevelCanvas";
    GameObject* view = GameObject::Find(viewName);
    if (!view) {
        Debuger::LogError("VORTANE GameButtonsPanel : ScrollMoveToObj - LevelCanvas == null");
        return;
    }
    // A panorama moves its panel to the object instead, vertically within its offset.
    if (auto* panorama = PanoramaScrollingManager::Instance.Get()) {
        panorama->ScrollToObject(hitObj, 0.5f, delay);
        return;
    }
    engine::RectTransform* rect = hitObj->rectTransform();
    Debuger::Log("VORTANE GameButtonsPanel : ScrollMoveToObj - Pick " + hitObj->name() + " " +
                 Point(rect->position()) + " " + Point(rect->localPosition()));
    auto* scroll = view->GetComponentInChildren<engine::ScrollRect>();
    if (!scroll) return; // the whole scene is in view
    const Vector2 centre = (rect->anchorMin + rect->anchorMax) * 0.5f;
    StartRoutine(MoveScroll(scroll->gameObject(), centre, 1, delay));
}

engine::Routine GameButtonsPanel::MoveScroll(engine::Ref<GameObject> view, Vector2 target, float time,
                                             float delay) {
    if (delay > 0) co_await engine::Wait(delay);
    auto* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
    if (!scroll) co_return;
    const Vector2 start = scroll->normalizedPosition();
    // Each frame a step along the straight way; the move is not snapped onto the target, so it
    // ends a frame's step short of it.
    for (float elapsed = 0; elapsed < time; elapsed += engine::Time::deltaTime()) {
        scroll->SetNormalizedPosition(Lerp(start, target, elapsed / time));
        co_await engine::NextFrame();
        scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
        if (!scroll) co_return;
    }
}

} // namespace game

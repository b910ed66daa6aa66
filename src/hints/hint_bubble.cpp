#include "hints/hint_bubble.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_builder.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/text.h"

#include <algorithm>

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

// The root canvas's object the target is drawn on; the target itself without one.
GameObject* CanvasOf(const GameObject* target) {
    auto* canvas = target->GetComponentInParent<engine::Canvas>();
    if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
    return canvas ? canvas->gameObject() : const_cast<GameObject*>(target);
}

} // namespace

GameObject* HintBubble::Create(const std::string& targetName, const std::string& textKey,
                               const std::string& bubbleName) {
    GameObject* target = GameObject::Find(targetName);
    if (!target) {
        Debuger::LogWarning("HintBubble : no object \"" + targetName + "\" for the bubble \"" + bubbleName +
                            "\"");
        return nullptr;
    }
    // The game's popup bubble where the application object has its template.
    auto* app = AppController::Instance.Get();
    if (app && !app->popupBubbleTemplate.empty())
        return app->CreatePopupBubble(target, textKey, bubbleName, 0, BubbleArrowPosition::automatic, -1,
                                      true);
    GameObject* bubble = engine::InstantiateTemplate(templatePath, CanvasOf(target));
    if (!bubble) {
        Debuger::LogWarning("HintBubble : the template \"" + templatePath + "\" could not be made");
        return nullptr;
    }
    bubble->SetName(bubbleName);
    if (auto* text = bubble->GetComponentInChildren<engine::Text>(true))
        text->text = HelpFunctions::LocalizedText(textKey);
    Place(bubble, target);
    return bubble;
}

void HintBubble::Close(engine::Ref<GameObject>& bubble) {
    if (bubble) engine::Destroy(bubble.Get());
    bubble.Reset();
}

void HintBubble::Place(GameObject* bubble, const GameObject* target) {
    engine::RectTransform* canvas = bubble->parent() ? bubble->parent()->rectTransform() : nullptr;
    if (!canvas) return;
    const engine::Rect area = canvas->rect();
    const auto corners = target->rectTransform()->GetWorldCorners();
    const auto inArea = [&](engine::Vector3 a, engine::Vector3 b) {
        const Vector2 mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
        return canvas->InverseTransformPoint(mid) - area.min();
    };
    const Vector2 top = inArea(corners[1], corners[2]);
    const Vector2 bottom = inArea(corners[0], corners[3]);

    engine::RectTransform* rect = bubble->rectTransform();
    const Vector2 size = rect->sizeDelta;
    const bool above = top.y + gap + size.y <= area.height - gap;
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0.5f, above ? 0.0f : 1.0f};
    const float half = size.x * 0.5f;
    const float x = std::clamp(top.x, std::min(half + gap, area.width * 0.5f),
                               std::max(area.width - half - gap, area.width * 0.5f));
    rect->anchoredPosition = {x, above ? top.y + gap : bottom.y - gap};

    // The arrow points down at the object; below the object the bubble goes without one.
    if (GameObject* arrow = bubble->FindChild("Arrow")) {
        arrow->SetActive(above);
        const float reach = std::max(0.0f, half - arrow->rectTransform()->sizeDelta.x);
        arrow->rectTransform()->anchoredPosition.x = std::clamp(top.x - x, -reach, reach);
    }
}

} // namespace game

/*
 * Makes and removes speech bubbles for HUD objects found by name, leaving the drawing to the
 * application object and the reference to the caller.
 */
#include "hints/hint_bubble.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "engine/core/game_object.h"

namespace game {

using engine::GameObject;

GameObject* HintBubble::Create(const std::string& targetName, const std::string& textKey,
                               const std::string& bubbleName) {
    GameObject* target = GameObject::Find(targetName);
    if (!target) {
        Debuger::LogWarning("HintBubble : no object \"" + targetName + "\" for the bubble \"" + bubbleName +
                            "\"");
        return nullptr;
    }
    auto* app = AppController::Instance.Get();
    if (!app) return nullptr;
    return app->CreatePopupBubble(target, textKey, bubbleName, 0, BubbleArrowPosition::automatic, -1, true);
}

// The caller's own reference is emptied, so closing it a second time, or before any bubble was
// made, does nothing.
void HintBubble::Close(engine::Ref<GameObject>& bubble) {
    if (bubble) engine::Destroy(bubble.Get());
    bubble.Reset();
}

} // namespace game

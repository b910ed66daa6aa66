// Popup bubbles beside their target, made from the application object's bubble template;
// the template's own component lays the bubble out and fills it in.
#include "app/app_controller.h"

#include "app/debuger.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_builder.h"

namespace game {

using engine::GameObject;

// Creates the bubble as a child of the target's parent, names it, and leaves text, timing, arrow
// and scale to its PopupBubble component. A null target, an empty template path or a failed
// instantiation gives a null result, so callers have to check it. A bubble that lacks the
// component is still returned, named but not filled in.
GameObject* AppController::CreatePopupBubble(GameObject* targetObject, const std::string& popupText,
                                             const std::string& bubbleName, float hideTimeInSecond,
                                             BubbleArrowPosition position, float scale,
                                             bool setParentToCanvas) {
    const std::string prefix = "KIVO AppController : ";
    if (!targetObject) {
        Debuger::LogWarning(prefix + "CreatePopupBubble - no target for the bubble " + bubbleName);
        return nullptr;
    }
    GameObject* bubble = nullptr;
    // An empty path leaves bubble null, so the one check below covers this case and a failed
    // instantiation alike.
    if (popupBubbleTemplate.empty())
        Debuger::LogWarning(prefix + "the application object has no popupBubbleTemplate; no bubble " +
                            bubbleName);
    else
        bubble = engine::InstantiateTemplate(popupBubbleTemplate, targetObject->parent());
    if (!bubble) return nullptr;
    // The name is set before the layout call, so it is already in place when the component runs.
    bubble->SetName(bubbleName);
    if (auto* layout = bubble->GetComponent<PopupBubble>())
        layout->CreatePopupBubble(targetObject, popupText, hideTimeInSecond, position, scale,
                                  setParentToCanvas);
    else
        Debuger::LogWarning(prefix + popupBubbleTemplate + " has no bubble component; " + bubbleName +
                            " stays as the template made it");
    return bubble;
}

} // namespace game

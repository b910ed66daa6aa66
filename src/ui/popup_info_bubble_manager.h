#pragma once
// A speech bubble with a localised text that points at a scene object with its arrow. It sizes
// itself from the height of its canvas, sits beside its target with the arrow on the chosen
// side (or picks the side that keeps it on screen), unfolds, and closes after a while or when
// told. The application object makes it from the bubble template (CreatePopupBubble) and
// hands the rest to this component through the PopupBubble interface.
#include "app/popup_bubble.h"

#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/graphics/sprite.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class PopupInfoBubbleManager : public engine::Behaviour, public PopupBubble {
public:
    // Where the arrow sits on the bubble; `automatic` is the game's "auto".
    using BubbleArrowPosition = game::BubbleArrowPosition;

    engine::SpriteRef centerBottomSprite, centerTopSprite, leftSprite, rightSprite;
    engine::SpriteRef leftBottomSprite, rightBottomSprite, leftTopSprite, rightTopSprite;
    // The arrow's tip on each sprite, as the bubble's pivot.
    engine::Vector2 centerBottomPivot{0.5f, 0};
    engine::Vector2 centerTopPivot{0.5f, 1};
    engine::Vector2 leftPivot{0, 0.5f};
    engine::Vector2 rightPivot{1, 0.5f};
    engine::Vector2 leftBottomPivot{0.091f, 0};
    engine::Vector2 rightBottomPivot{0.909f, 0};
    engine::Vector2 leftTopPivot{0.091f, 1};
    engine::Vector2 rightTopPivot{0.909f, 1};
    // The text's box inside the bubble: min x, min y, max x, max y as anchors.
    std::vector<float> textBottomPosition{0.1f, 0.1f, 0.9f, 0.65f};
    std::vector<float> textTopPosition{0.1f, 0.35f, 0.9f, 0.9f};
    std::vector<float> textLeftPosition{0.075f, 0.35f, 0.875f, 0.9f};
    std::vector<float> textRightPosition{0.125f, 0.275f, 0.925f, 0.775f};
    // The bubble's width as a share of its canvas's height.
    float bubbleSizeMultiplier = 0.3f;
    float localScale = 1;
    engine::Ref<engine::Text> thisText;

    // The share of the canvas height above which a bubble would leave the screen upward.
    static constexpr float topLimit = 0.8f;

    static void Describe(engine::Fields<PopupInfoBubbleManager>& f);

    // Lays the bubble out beside `target` and shows it. `scale` -1 keeps the template's
    // multiplier; `hideTimeInSecond` 0 keeps the bubble until it is closed.
    void CreatePopupBubble(engine::GameObject* target, const std::string& popupText, float hideTimeInSecond,
                           BubbleArrowPosition position, float scale, bool setParentToCanvas) override;
    // Unfolds the bubble from a flat line, a tenth of its height a frame.
    engine::Routine PopupAnimation();
    engine::Routine HideBubble(float time);
    void CloseBubble();

    // The arrow position the bubble ended with.
    BubbleArrowPosition arrowPosition() const { return arrowPosition_; }
    // The sprite and pivot of an arrow position (never automatic).
    engine::SpriteRef SpriteOf(BubbleArrowPosition position) const;
    engine::Vector2 PivotOf(BubbleArrowPosition position) const;

private:
    struct Placement {
        engine::Vector2 position;
        const std::vector<float>* textBox;
    };
    Placement PlaceBeside(const engine::RectTransform& target, BubbleArrowPosition position) const;
    BubbleArrowPosition ChooseAutomatic(const engine::RectTransform& target, engine::Vector2 size,
                                        float canvasWidth, float canvasHeight);
    void Apply(BubbleArrowPosition position, engine::Vector2 localPosition,
               const std::vector<float>& textBox);
    void MoveUnderCanvas(engine::GameObject* target);

    BubbleArrowPosition arrowPosition_ = BubbleArrowPosition::centerBottom;
};

} // namespace game

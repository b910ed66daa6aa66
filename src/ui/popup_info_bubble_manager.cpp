/*
 * Shows a text bubble beside a target object and removes it again. CreatePopupBubble drives
 * everything: it sizes the bubble from the target's canvas, settles the arrow kind, asks
 * PlaceBeside for the point to touch and the text box to use, and hands both to Apply. The point
 * is worked out in the space of the target's parent and converted to world space before use. Only
 * then may the bubble change parent, and its growing and timed closing run as routines.
 */
#include "ui/popup_info_bubble_manager.h"

#include "app/debuger.h"
#include "app/help_functions.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/text.h"
#include "engine/graphics/ui_field_codecs.h"

namespace game {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Arrow = BubbleArrowPosition;

namespace {
bool IsTopArrow(Arrow a) {
    return a == Arrow::centerTop || a == Arrow::leftTop || a == Arrow::rightTop;
}

// The canvas units of the root canvas above `object`; the screen when there is none.
engine::Rect CanvasRect(const GameObject* object) {
    auto* canvas = object->GetComponentInParent<engine::Canvas>();
    if (canvas) return canvas->rootCanvas()->rectTransform()->rect();
    const Vector2 screen = engine::ScreenSize::Get().size();
    return {0, 0, screen.x, screen.y};
}

// The parent-space point of the target for a kind of arrow (see PlaceBeside).
Vector2 TopCentre(Vector2 p, Vector2 q, Vector2 size) {
    return {p.x + size.x * (0.5f - q.x), p.y + size.y * (1 - q.y)};
}
Vector2 BottomCentre(Vector2 p, Vector2 q, Vector2 size) {
    return {p.x + size.x * (0.5f - q.x), p.y - size.y * q.y};
}
} // namespace

void PopupInfoBubbleManager::Describe(engine::Fields<PopupInfoBubbleManager>& f) {
    using M = PopupInfoBubbleManager;
    f.field("centerBottomSprite", &M::centerBottomSprite)
        .field("centerTopSprite", &M::centerTopSprite)
        .field("leftSprite", &M::leftSprite)
        .field("rightSprite", &M::rightSprite)
        .field("leftBottomSprite", &M::leftBottomSprite)
        .field("rightBottomSprite", &M::rightBottomSprite)
        .field("leftTopSprite", &M::leftTopSprite)
        .field("rightTopSprite", &M::rightTopSprite)
        .field("centerBottomPivot", &M::centerBottomPivot)
        .field("centerTopPivot", &M::centerTopPivot)
        .field("leftPivot", &M::leftPivot)
        .field("rightPivot", &M::rightPivot)
        .field("leftBottomPivot", &M::leftBottomPivot)
        .field("rightBottomPivot", &M::rightBottomPivot)
        .field("leftTopPivot", &M::leftTopPivot)
        .field("rightTopPivot", &M::rightTopPivot)
        .field("textBottomPosition", &M::textBottomPosition)
        .field("textTopPosition", &M::textTopPosition)
        .field("textLeftPosition", &M::textLeftPosition)
        .field("textRightPosition", &M::textRightPosition)
        .field("bubbleSizeMultiplier", &M::bubbleSizeMultiplier)
        .field("localScale", &M::localScale)
        .field("thisText", &M::thisText)
        .method("CloseBubble", &M::CloseBubble);
}

// The default covers both centerBottom and automatic. A new arrow kind needs a case here and in
// PivotOf, or it silently gets the centerBottom look.
engine::SpriteRef PopupInfoBubbleManager::SpriteOf(Arrow position) const {
    switch (position) {
    case Arrow::centerTop:
        return centerTopSprite;
    case Arrow::left:
        return leftSprite;
    case Arrow::right:
        return rightSprite;
    case Arrow::leftBottom:
        return leftBottomSprite;
    case Arrow::rightBottom:
        return rightBottomSprite;
    case Arrow::leftTop:
        return leftTopSprite;
    case Arrow::rightTop:
        return rightTopSprite;
    default:
        return centerBottomSprite;
    }
}

Vector2 PopupInfoBubbleManager::PivotOf(Arrow position) const {
    switch (position) {
    case Arrow::centerTop:
        return centerTopPivot;
    case Arrow::left:
        return leftPivot;
    case Arrow::right:
        return rightPivot;
    case Arrow::leftBottom:
        return leftBottomPivot;
    case Arrow::rightBottom:
        return rightBottomPivot;
    case Arrow::leftTop:
        return leftTopPivot;
    case Arrow::rightTop:
        return rightTopPivot;
    default:
        return centerBottomPivot;
    }
}

void PopupInfoBubbleManager::CreatePopupBubble(GameObject* target, const std::string& popupText,
                                               float hideTimeInSecond, Arrow position, float scale,
                                               bool setParentToCanvas) {
    // -1 keeps the multiplier already set; another value replaces it for later calls too.
    if (scale != -1) bubbleSizeMultiplier = scale;
    if (!target) {
        Debuger::LogWarning("PopupInfoBubbleManager : CreatePopupBubble - no target for " +
                            gameObject()->name());
        return;
    }
    RectTransform* rect = rectTransform();
    const engine::Rect canvas = CanvasRect(target);
    auto* image = GetComponent<engine::Image>();
    const engine::SpriteRef current = image ? image->sprite : nullptr;
    // Taken from the sprite shown before Apply swaps it; without a usable sprite the bubble is
    // square. The width comes from the canvas height: at 600 units and a multiplier of 0.2 it is
    // 120, and a 200 x 100 sprite then makes the height 60.
    const float aspect = current && current->size().y > 0 ? current->size().x / current->size().y : 1;
    const float width = canvas.height * bubbleSizeMultiplier;
    const Vector2 size{width, width / aspect};
    // Both anchors on one point make sizeDelta the full size, independent of the parent's.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->localScale = {localScale, localScale, 1};
    // Must be settled before PlaceBeside, which has no case for automatic and would treat it as a
    // bottom arrow.
    if (position == Arrow::automatic)
        position = ChooseAutomatic(*target->rectTransform(), size, canvas.width, canvas.height);
    const Placement place = PlaceBeside(*target->rectTransform(), position);
    RectTransform* targetParent = target->rectTransform()->parent();
    const Vector2 world = targetParent ? targetParent->TransformPoint(place.position) : place.position;
    Apply(position, world, *place.textBox);
    if (thisText) thisText->text = HelpFunctions::LocalizedText(popupText);
    if (setParentToCanvas) MoveUnderCanvas(target);
    StartRoutine(PopupAnimation());
    // A time of 0 sets no timer, and the bubble stays until CloseBubble is called.
    if (hideTimeInSecond != 0) StartRoutine(HideBubble(hideTimeInSecond));
}

// The arrow names the bubble's edge that points at the target, so the bubble lies on the opposite
// side: a top arrow hangs it below the target, a left arrow puts it to the right. The text boxes
// are named after the bubble's side of the target, which is why left pairs with textRightPosition.
PopupInfoBubbleManager::Placement PopupInfoBubbleManager::PlaceBeside(const RectTransform& target,
                                                                      Arrow position) const {
    const Vector2 p = target.localPosition();
    const Vector2 q = target.pivot;
    const Vector2 s = target.size();
    if (IsTopArrow(position)) return {BottomCentre(p, q, s), &textBottomPosition};
    if (position == Arrow::left)
        return {{p.x + s.x * (1 - q.x), p.y + s.y * (0.5f - q.y)}, &textRightPosition};
    if (position == Arrow::right) return {{p.x - s.x * q.x, p.y + s.y * (0.5f - q.y)}, &textLeftPosition};
    return {TopCentre(p, q, s), &textTopPosition};
}

Arrow PopupInfoBubbleManager::ChooseAutomatic(const RectTransform& target, Vector2 size, float canvasWidth,
                                              float canvasHeight) {
    // Where the bubble would sit over the target's top centre, in canvas units.
    RectTransform* parent = target.parent();
    const Vector2 local = TopCentre(target.localPosition(), target.pivot, target.size());
    const Vector2 world = parent ? parent->TransformPoint(local) : local;
    const float screenHeight = static_cast<float>(engine::ScreenSize::Get().height);
    // Turns world positions, taken as screen pixels, into canvas units. With a 600-unit canvas on
    // a 1200-pixel screen r is 0.5, so a target at x = 60 sits at 30 units; a bubble 120 wide
    // would begin at -30, and a left variant is chosen.
    const float r = screenHeight > 0 ? canvasHeight / screenHeight : 1;
    int side = 0; // -1 left variants, 1 right variants
    if (r * world.x - size.x / 2 < 0)
        side = -1;
    else if (r * world.x + size.x / 2 > canvasWidth)
        side = 1;
    // Too little room above the target: the top arrows place the bubble below it instead.
    if (r * world.y + size.y > topLimit * canvasHeight)
        return side < 0 ? Arrow::leftTop : side > 0 ? Arrow::rightTop : Arrow::centerTop;
    return side < 0 ? Arrow::leftBottom : side > 0 ? Arrow::rightBottom : Arrow::centerBottom;
}

void PopupInfoBubbleManager::Apply(Arrow position, Vector2 world, const std::vector<float>& textBox) {
    arrowPosition_ = position;
    RectTransform* rect = rectTransform();
    // The pivot goes before SetPosition, so that the bubble is placed by the point belonging to
    // its new arrow.
    rect->pivot = PivotOf(position);
    if (auto* image = GetComponent<engine::Image>()) image->sprite = SpriteOf(position);
    rect->SetPosition(world);
    if (!thisText) return;
    RectTransform* box = thisText->rectTransform();
    // The bubble is already placed and has its sprite by now; a box of the wrong length only
    // leaves the text's own anchors as they were.
    if (textBox.size() != 4) {
        Debuger::LogWarning(
            "PopupInfoBubbleManager : a text box needs four numbers (min x, min y, max x, max y) on " +
            gameObject()->name());
        return;
    }
    box->anchorMin = {textBox[0], textBox[1]};
    box->anchorMax = {textBox[2], textBox[3]};
    // Zero offsets make the text fill its anchor box exactly: {0.1, 0.2, 0.9, 0.8} in a 120 x 60
    // bubble gives it 96 x 36.
    box->SetOffsetMin({0, 0});
    box->SetOffsetMax({0, 0});
}

void PopupInfoBubbleManager::MoveUnderCanvas(GameObject* target) {
    auto* canvas = target->GetComponentInParent<engine::Canvas>();
    if (!canvas || gameObject()->parent() == canvas->gameObject()) return;
    // Read before the change of parent and written back after it, so the bubble stays at the spot
    // Apply chose.
    const Vector2 world = rectTransform()->position();
    gameObject()->SetParent(canvas->gameObject());
    rectTransform()->SetPosition(world);
}

// Unfolds the bubble vertically at full width, 0.1 per frame. The last assignment removes the
// overshoot: for a localScale of 0.25 the steps reach 0.3 and are then set back to 0.25.
engine::Routine PopupInfoBubbleManager::PopupAnimation() {
    rectTransform()->localScale = {localScale, 0, localScale};
    while (rectTransform()->localScale.y < localScale) {
        rectTransform()->localScale.y += 0.1f;
        co_await engine::NextFrame();
    }
    rectTransform()->localScale = {localScale, localScale, localScale};
}

engine::Routine PopupInfoBubbleManager::HideBubble(float time) {
    co_await engine::Wait(time);
    CloseBubble();
}

// Destroys the whole object and not just this component, so each bubble serves once. Describe
// registers this method by name, and the timer in HideBubble ends here too.
void PopupInfoBubbleManager::CloseBubble() {
    engine::Destroy(gameObject());
}

} // namespace game

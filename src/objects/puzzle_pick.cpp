/*
 * Runs one piece through either of two input paths. A swap starts in OnPointerDown, which claims
 * the shared currentSwappingItem, follows the pointer through OnDrag, and ends in OnPointerUp with
 * one or two MoveTo flights; the claim is released when the dragged piece lands. A rotation goes
 * from RotatePuzzle, directly or through PuzzlePush, into the Turn coroutine. Both paths end by
 * handing the piece's state to the puzzle and then asking it to check. Positions are compared in
 * the area's own coordinates, whichever parent the piece has at the moment.
 */
#include "objects/puzzle_pick.h"

#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "engine/base/time.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/events/input_state.h"
#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "objects/game_logic_puzzle.h"
#include "objects/puzzle_rules.h"

#include <limits>

namespace game {

using engine::GameObject;
using engine::Vector2;

void PuzzlePick::Describe(engine::Fields<PuzzlePick>& f) {
    f.field("isTargetable", &PuzzlePick::isTargetable)
        .method("RotatePuzzle", &PuzzlePick::RotatePuzzle)
        .method("PuzzlePush", &PuzzlePick::PuzzlePush)
        .method("CheckPosition", &PuzzlePick::CheckPosition);
}

void PuzzlePick::Awake() {
    if (GameObject* area = GameLogicPuzzle::Area()) rectBackground = area->rectTransform();
    logic = GameLogicPuzzle::Instance;
    isSwapable = logic && logic->isSwapable;
    // Locked from the moment it exists, before its first frame, so no press comes first.
    isTargetable = false;
    StartRoutine(Unlock());
}

void PuzzlePick::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

engine::Routine PuzzlePick::Unlock() {
    co_await engine::Wait(lockSeconds);
    isTargetable = true;
}

// --- where the piece is -----------------------------------------------------------------

Vector2 PuzzlePick::AreaPosition() const {
    engine::RectTransform* rt = gameObject()->rectTransform();
    engine::RectTransform* area = rectBackground.Get();
    if (!area || rt->parent() == area) return rt->anchoredPosition;
    // Subtracting the rect's minimum moves the origin from the pivot to the lower-left corner: in
    // an 800 by 600 area with a centred pivot, local (-400, -300) becomes (0, 0).
    return area->InverseTransformPoint(rt->position()) - area->rect().min();
}

void PuzzlePick::SetAreaPosition(Vector2 position) {
    engine::RectTransform* rt = gameObject()->rectTransform();
    engine::RectTransform* area = rectBackground.Get();
    if (!area || rt->parent() == area) {
        rt->anchoredPosition = position;
        return;
    }
    rt->SetPosition(area->TransformPoint(position + area->rect().min()));
}

float PuzzlePick::Angle() const {
    return PuzzleRules::Normalized(gameObject()->rectTransform()->localRotation);
}

// Moves the piece to the area's parent without a visible jump: the area position is read under the
// old parent and written back under the new one. A piece already lifted is left alone, so MoveTo
// can call this again after OnPointerDown.
void PuzzlePick::LiftAboveArea() {
    engine::RectTransform* area = rectBackground.Get();
    if (!area || !area->parent() || gameObject()->parent() != area->gameObject()) return;
    const Vector2 at = AreaPosition();
    gameObject()->SetParent(area->parent()->gameObject());
    SetAreaPosition(at);
}

void PuzzlePick::PutBackInArea() {
    engine::RectTransform* area = rectBackground.Get();
    if (!area || gameObject()->parent() == area->gameObject()) return;
    const Vector2 at = AreaPosition();
    int index = -1;
    // The slot lies past currentAutoPuzzle by the number of active items: with it at index 2 and
    // 12 items, the piece goes to 14. Without it in the area, -1 is passed.
    if (logic && logic->currentAutoPuzzle && logic->currentAutoPuzzle->parent() == area->gameObject())
        index = logic->currentAutoPuzzle->GetSiblingIndex() + static_cast<int>(logic->allActiveItems.size());
    gameObject()->SetParent(area->gameObject(), index);
    SetAreaPosition(at);
}

// While dragged, the piece must let raycasts through, or the piece beneath would not get the
// OnPointerEnter that records it as the drop target.
void PuzzlePick::TakePointer(bool take) {
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->raycastTarget = take;
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->SetInteractable(take);
}

// --- the swap drag ----------------------------------------------------------------------

PuzzlePick* PuzzlePick::Dragged() const {
    PuzzlePick* dragged = Instance.Get();
    if (!dragged || dragged == this || !dragged->checkPress) return nullptr;
    return dragged;
}

void PuzzlePick::OnPointerDown(engine::PointerEventData& data) {
    if (!isSwapable || !isTargetable || !logic || logic->endGame) return;
    // One swap at a time: the claim set below holds until the picked-up piece has landed in
    // MoveTo.
    if (logic->currentSwappingItem) return;
    Instance = this;
    logic->currentSwappingItem = gameObject();
    // Must be read before the piece jumps to the pointer, as it is both the way home and the
    // partner's target.
    startMovingPosition = AreaPosition();
    LiftAboveArea();
    mouseOverPosition.Reset();
    checkPress = true;
    TakePointer(false);
    gameObject()->rectTransform()->SetPosition(data.position);
}

void PuzzlePick::OnDrag(engine::PointerEventData& data) {
    if (checkPress) gameObject()->rectTransform()->SetPosition(data.position);
}

void PuzzlePick::OnPointerEnter(engine::PointerEventData&) {
    if (PuzzlePick* dragged = Dragged()) dragged->mouseOverPosition = gameObject();
}

void PuzzlePick::OnPointerExit(engine::PointerEventData&) {
    PuzzlePick* dragged = Dragged();
    // An exit that arrives after the next piece's enter must not wipe the newer target.
    if (dragged && dragged->mouseOverPosition.Get() == gameObject()) dragged->mouseOverPosition.Reset();
}

void PuzzlePick::OnPointerUp(engine::PointerEventData&) {
    if (!checkPress) return;
    checkPress = false;
    TakePointer(true);
    GameObject* under = mouseOverPosition.Get();
    mouseOverPosition.Reset();
    auto* other = under ? under->GetComponent<PuzzlePick>() : nullptr;
    Debuger::Log("KIVO PuzzlePick : " + gameObject()->name() + " dropped on " +
                 (other ? under->name() : "no piece"));
    if (!other) {
        // Dropped where no piece is: back to where it was picked up.
        MoveToPosition(startMovingPosition);
        return;
    }
    const Vector2 there = other->AreaPosition();
    MoveToPosition(there);
    other->MoveToPosition(startMovingPosition);
}

// --- flights ----------------------------------------------------------------------------

void PuzzlePick::MoveToPosition(Vector2 target) {
    // A piece that is flying or still locked stays where it is.
    if (!isTargetable) {
        Debuger::Log("KIVO PuzzlePick : " + gameObject()->name() + " is flying or locked and stays");
        return;
    }
    StartRoutine(MoveTo(target));
}

// Each pass covers at most flightStep and measures the distance before moving, so a flight of 250
// units sees 250, 150, 50 and 0 and takes four frames. isTargetable stays false meanwhile, which
// refuses both a pick-up and a second flight.
engine::Routine PuzzlePick::MoveTo(Vector2 target) {
    LiftAboveArea();
    isTargetable = false;
    float remaining = 0;
    do {
        const Vector2 at = AreaPosition();
        remaining = Vector2::Distance(at, target);
        const float t = remaining > flightStep ? flightStep / remaining : 1;
        SetAreaPosition(Vector2::Lerp(at, target, t));
        co_await engine::NextFrame();
    } while (remaining > 1);
    SetAreaPosition(target);
    isTargetable = true;
    // The swap partner lands here too, but it does not hold the claim and so does not release it.
    if (logic && logic->currentSwappingItem.Get() == gameObject()) logic->currentSwappingItem.Reset();
    PutBackInArea();
    // Writes the exact target once more, since the position was carried over through world
    // coordinates and may have picked up rounding error.
    gameObject()->rectTransform()->anchoredPosition = target;
    CheckPosition();
}

void PuzzlePick::CheckPosition() {
    const bool right = PuzzleRules::IsPlaceRight(AreaPosition(), startPosition);
    const float scale = right ? 1.0f : 0.98f;
    gameObject()->rectTransform()->localScale = {scale, scale, 1};
    if (!logic) return;
    logic->SetPieceRight(gameObject(), right);
    logic->CheckPuzzlePosition();
}

// --- turning ----------------------------------------------------------------------------

void PuzzlePick::RotatePuzzle() {
    if (isSwapable || pushButton || !logic || logic->endGame) return;
    auto* app = AppController::Instance.Get();
    if (auto* audio = app ? app->GetAudioManager() : nullptr) audio->PlayRotate();
    // Set before the coroutine starts and cleared near its end, so taps during a turn are dropped
    // and not queued.
    pushButton = true;
    StartRoutine(Turn());
}

// The start angle stays fixed while the frames advance, as the end of the turn is measured from
// it. The last frame skips the wait, so the final angle, scale and report fall in the same frame.
engine::Routine PuzzlePick::Turn() {
    engine::RectTransform* rt = gameObject()->rectTransform();
    const float step = logic ? logic->rotationAngle : 90;
    const float start = Angle();
    PuzzleRules::TurnFrame frame{start, true};
    while (frame.more) {
        frame = PuzzleRules::NextTurnFrame(frame.angle, start, step);
        rt->localRotation = frame.angle;
        if (frame.more) co_await engine::NextFrame();
    }
    rt->localRotation = std::nearbyint(rt->localRotation);
    const bool right = PuzzleRules::IsAngleRight(rt->localRotation);
    const float scale = right ? 1.0f : 0.98f;
    rt->localScale = {scale, scale, 1};
    pushButton = false;
    if (!logic) co_return;
    logic->SetPieceRight(gameObject(), right);
    logic->CheckPuzzleRotation();
}

void PuzzlePick::PuzzlePush() {
    if (!logic || !rectBackground) return;
    engine::RectTransform* area = rectBackground.Get();
    const Vector2 pointer =
        area->InverseTransformPoint(engine::InputState::Current().mousePosition) - area->rect().min();
    PuzzlePick* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& item : logic->allActiveItems) {
        auto* pick = item ? item->GetComponent<PuzzlePick>() : nullptr;
        if (!pick) continue;
        const float d = Vector2::Distance(pick->AreaPosition(), pointer);
        // Strictly nearer replaces: the first of equally near pieces keeps it.
        if (d < best) {
            best = d;
            nearest = pick;
        }
    }
    if (!nearest) return;
    Debuger::Log("KIVO PuzzlePick : PuzzlePush - " + nearest->gameObject()->name());
    nearest->RotatePuzzle();
}

} // namespace game

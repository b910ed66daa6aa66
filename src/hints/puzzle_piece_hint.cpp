/*
 * Carries out one hint on an unfinished puzzle, either by exchanging two pieces or by turning one.
 * Both ways collect the candidates, draw one at random and act through its PuzzlePick; without a
 * candidate or that component they return null. A turn goes on in a routine after Give has
 * returned, and that routine reports the piece as right at its end.
 */
#include "hints/puzzle_piece_hint.h"

#include "app/debuger.h"
#include "app/game_settings.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "objects/game_logic_puzzle.h"
#include "objects/puzzle_pick.h"
#include "objects/puzzle_rules.h"

#include <vector>

namespace game {

using engine::GameObject;

namespace {

std::string PositionText(engine::Vector2 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

GameObject* PickOne(const std::vector<GameObject*>& candidates) {
    if (candidates.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: three candidates pass 0 and 3, and the index
    // must stay within 0 to 2.
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

} // namespace

GameObject* PuzzlePieceHint::Give(GameLogicPuzzle& logic) {
    if (logic.endGame) return nullptr;
    return logic.isSwapable ? SwapPiece(logic) : TurnPiece(logic);
}

GameObject* PuzzlePieceHint::SwapPiece(GameLogicPuzzle& logic) {
    std::vector<GameObject*> misplaced;
    for (const auto& item : logic.allActiveItems) {
        const int index = logic.PieceIndex(item.Get());
        // A negative index means the item is not a piece of this puzzle and must not reach
        // puzzlesRot; an entry of 0 there counts as misplaced.
        if (index >= 0 && logic.puzzlesRot[static_cast<size_t>(index)] == 0) misplaced.push_back(item.Get());
    }
    GameObject* hinted = PickOne(misplaced);
    auto* pick = hinted ? hinted->GetComponent<PuzzlePick>() : nullptr;
    if (!pick) return nullptr;
    const engine::Vector2 home = pick->startPosition;
    // Read before the piece moves, since the piece now lying at home is sent to this spot.
    const engine::Vector2 former = pick->AreaPosition();
    Debuger::Log("Hint object " + hinted->name() + " move to " + PositionText(home));
    pick->MoveToPosition(home);
    for (const auto& item : logic.allActiveItems) {
        auto* other = item && item.Get() != hinted ? item->GetComponent<PuzzlePick>() : nullptr;
        // Looks for the piece occupying the hinted one's home. If nobody lies there, only the
        // hinted piece moves.
        if (!other || !PuzzleRules::IsPlaceRight(other->AreaPosition(), home)) continue;
        Debuger::Log("Second object " + item->name() + " move to " + PositionText(former));
        other->MoveToPosition(former);
        break;
    }
    return hinted;
}

GameObject* PuzzlePieceHint::TurnPiece(GameLogicPuzzle& logic) {
    std::vector<GameObject*> crooked;
    for (const auto& item : logic.allActiveItems)
        if (item && PuzzleRules::Normalized(item->rectTransform()->localRotation) != 0)
            crooked.push_back(item.Get());
    GameObject* hinted = PickOne(crooked);
    auto* pick = hinted ? hinted->GetComponent<PuzzlePick>() : nullptr;
    if (!pick) return nullptr;
    // The turn runs on the piece, so it ends with the piece and not with the panel's routines;
    // the player's taps wait for it.
    pick->pushButton = true;
    pick->StartRoutine(TurnUpright(hinted, &logic));
    return hinted;
}

// Both references are checked again after the waits, because the piece or the puzzle may be gone
// by then.
engine::Routine PuzzlePieceHint::TurnUpright(engine::Ref<GameObject> piece,
                                             engine::Ref<GameLogicPuzzle> logic) {
    const float step = GameSettings::puzzleRotationAngleSpeed;
    while (piece) {
        engine::RectTransform* rt = piece->rectTransform();
        const float angle = PuzzleRules::Normalized(rt->localRotation);
        // The angle only grows, and the last stretch is left to the snap to 0 below. With a step
        // of 5, a piece at 350 goes to 355 and stops; one at 10 takes the long way round to 355.
        if (angle <= step || angle >= 360 - step) break;
        rt->localRotation = angle + step;
        co_await engine::Wait(0.3f * engine::Time::deltaTime());
    }
    if (!piece) co_return;
    engine::RectTransform* rt = piece->rectTransform();
    rt->localRotation = 0;
    rt->localScale = {1, 1, 1};
    // Taps are released before the puzzle is checked, so the piece does not stay locked when the
    // puzzle has gone.
    if (auto* pick = piece->GetComponent<PuzzlePick>()) pick->pushButton = false;
    if (!logic) co_return;
    // The piece is marked first so that the check which follows already counts it.
    logic->SetPieceRight(piece.Get(), true);
    logic->CheckPuzzleRotation();
}

} // namespace game

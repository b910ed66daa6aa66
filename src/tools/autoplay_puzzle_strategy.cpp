/*
 * Each look reads the puzzle's state afresh and starts at most one gesture. Think first settles
 * whether the play is over or stuck, then holds back while pieces move or have only just come to
 * rest, and only then hands over to Swap or Turn. Both walk allActiveItems from the front and pass
 * over pieces already right, judged by the same puzzlesRot entries that RightPieces adds up. The
 * times kept between looks are on the caller's clock, `now`.
 */
#include "tools/autoplay_puzzle_strategy.h"

#include "engine/core/game_object.h"
#include "objects/game_logic_puzzle.h"
#include "objects/puzzle_pick.h"
#include "objects/puzzle_rules.h"
#include "tools/autoplay_pointer.h"
#include "tools/autoplay_tap_points.h"

#include <string>

namespace game {

namespace {

PuzzlePick* PickOf(const engine::Ref<engine::GameObject>& item) {
    return item ? item->GetComponent<PuzzlePick>() : nullptr;
}

bool IsRight(const GameLogicPuzzle& logic, const engine::GameObject* piece) {
    // A negative index has to be caught before the cast, which would turn it into a huge
    // subscript; such a piece counts as not right.
    const int index = logic.PieceIndex(piece);
    return index >= 0 && logic.puzzlesRot[static_cast<size_t>(index)] == 1;
}

} // namespace

int AutoplayPuzzleStrategy::RightPieces(const GameLogicPuzzle& logic) {
    int sum = 0;
    for (int right : logic.puzzlesRot)
        sum += right;
    return sum;
}

AutoplayVerdict AutoplayPuzzleStrategy::Think(AutoplayPointer& pointer, double now) {
    const GameLogicPuzzle* logic = GameLogicPuzzle::Instance.Get();
    if (!logic) return AutoplayVerdict::Unplayable("its scene has no puzzle");
    if (logic->endGame) return AutoplayVerdict::Finished();
    const int right = RightPieces(*logic);
    if (right_ < 0) lastChange_ = now; // the first look: the pieces are cut as the scene starts
    // A fall in the count restarts the wait just as a rise does: a last change at 12 s brings the
    // stuck verdict at 42 s.
    if (right != right_) {
        right_ = right;
        lastChange_ = now;
    }
    // Tested before Moving, so a piece that never comes to rest still ends in a verdict.
    if (now - lastChange_ >= stuckAfterSeconds)
        return AutoplayVerdict::Stuck(logic->allActiveItems.empty()
                                          ? "pieces (the puzzle cut none)"
                                          : "pieces " + Wrong(*logic) + " to come right");
    if (Moving(*logic)) lastMoving_ = now;
    // A gesture starts a little after everything came to rest, so a replay at a slightly
    // different frame time still finds the pieces unlocked.
    if (now < lookAgainAt_ || now - lastMoving_ < restSeconds) return AutoplayVerdict::Playing();
    // Only a gesture that began sets the pause; otherwise the next look may try again at once.
    if (logic->isSwapable ? Swap(*logic, pointer) : Turn(*logic, pointer)) lookAgainAt_ = now + settleSeconds;
    return AutoplayVerdict::Playing();
}

bool AutoplayPuzzleStrategy::Moving(const GameLogicPuzzle& logic) {
    if (logic.currentSwappingItem) return true;
    for (const auto& item : logic.allActiveItems)
        if (auto* pick = PickOf(item); pick && (!pick->isTargetable || pick->pushButton)) return true;
    return false;
}

PuzzlePick* AutoplayPuzzleStrategy::Occupant(const GameLogicPuzzle& logic, const PuzzlePick& piece) {
    for (const auto& item : logic.allActiveItems) {
        PuzzlePick* other = PickOf(item);
        // Where the other piece lies now is held against where this one belongs.
        if (other && other != &piece && PuzzleRules::IsPlaceRight(other->AreaPosition(), piece.startPosition))
            return other;
    }
    return nullptr;
}

bool AutoplayPuzzleStrategy::Swap(const GameLogicPuzzle& logic, AutoplayPointer& pointer) {
    for (const auto& item : logic.allActiveItems) {
        PuzzlePick* pick = PickOf(item);
        if (!pick || IsRight(logic, item.Get())) continue;
        PuzzlePick* occupant = Occupant(logic, *pick);
        if (!occupant) continue;
        auto from = AutoplayTapPoints::Point(item.Get());
        auto to = AutoplayTapPoints::Point(occupant->gameObject());
        // Without both points, or when the drag does not start, the next misplaced piece gets its
        // chance.
        if (from && to && pointer.Drag(*from, *to)) return true;
    }
    return false;
}

bool AutoplayPuzzleStrategy::Turn(const GameLogicPuzzle& logic, AutoplayPointer& pointer) {
    for (const auto& item : logic.allActiveItems) {
        if (!PickOf(item) || IsRight(logic, item.Get())) continue;
        auto point = AutoplayTapPoints::Point(item.Get());
        if (point && pointer.Tap(*point)) return true;
    }
    return false;
}

std::string AutoplayPuzzleStrategy::Wrong(const GameLogicPuzzle& logic) {
    std::string out;
    // Unlike Swap and Turn, this also names items that have no PuzzlePick.
    for (const auto& item : logic.allActiveItems)
        if (item && !IsRight(logic, item.Get())) out += (out.empty() ? "" : ", ") + item->name();
    return out;
}

} // namespace game

/*
 * Plays a pairs location by tapping one object per step and reading the game's own state to choose
 * the next. Think compares a text of that state with the last one; a change restarts the stuck
 * clock and clears the tap counts. NextTarget then names the object, and the count of its taps
 * picks another point of its picture for each try.
 */
#include "tools/autoplay_pairs_strategy.h"

#include "engine/core/game_object.h"
#include "play/find_hooks.h"
#include "play/game_logic_find_pair.h"
#include "play/pick_item.h"
#include "tools/autoplay_pointer.h"
#include "tools/autoplay_tap_points.h"

namespace game {

using engine::GameObject;

namespace {
// Null stands for an empty reference, an object without a PickItem, or one already picked.
const PickItem* StillInPlay(const GameObject* item) {
    auto* pick = item ? item->GetComponent<PickItem>() : nullptr;
    return pick && !pick->isPick ? pick : nullptr;
}
} // namespace

bool AutoplayPairsStrategy::LocationEnded(const GameLogicFindPair& logic) {
    return logic.isNullItems || FindHooks::IsEndDialogOpen();
}

GameObject* AutoplayPairsStrategy::NextTarget(const GameLogicFindPair& logic) {
    // If the tapped half is gone or already picked, half is null and a new pair is started. With A
    // of group 2 tapped and A (2), B (1) and C (2) in play, B is passed over and C is returned.
    const PickItem* half = StillInPlay(logic.oldItem.Get());
    for (const auto& ref : logic.activeItems) {
        const PickItem* pick = StillInPlay(ref.Get());
        if (!pick) continue;
        if (!half) return ref.Get();
        if (ref.Get() != logic.oldItem.Get() && pick->group == half->group) return ref.Get();
    }
    return nullptr;
}

AutoplayVerdict AutoplayPairsStrategy::Think(AutoplayPointer& pointer, double now) {
    const GameLogicFindPair* logic = GameLogicFindPair::Instance.Get();
    if (!logic) return AutoplayVerdict::Unplayable("its scene has no pairs game");
    if (LocationEnded(*logic)) return AutoplayVerdict::Finished();
    std::string state = State(*logic);
    if (!started_ || state != state_) {
        started_ = true;
        state_ = std::move(state);
        lastChange_ = now;
        taps_.clear();
    }
    // The state is compared above even during this wait, so a change is timed when it happens and
    // not when the wait ends.
    if (now < lookAgainAt_) return AutoplayVerdict::Playing();
    GameObject* target = NextTarget(*logic);
    if (target && TapsOf(target) < tapsPerObject) {
        auto point = AutoplayTapPoints::Point(target, TapsOf(target));
        // A tap counts only when a point was found and the pointer took it; otherwise the turn
        // falls through to the stuck test and the same point number is asked for again.
        if (point && pointer.Tap(*point)) {
            ++taps_[target];
            lookAgainAt_ = now + tapSettleSeconds;
            return AutoplayVerdict::Playing();
        }
    }
    // After three fruitless taps nothing more is tapped, and this wait runs until the state
    // changes or 15 s have passed since the last change.
    if (now - lastChange_ < stuckAfterSeconds) return AutoplayVerdict::Playing();
    if (!target) return AutoplayVerdict::Stuck("the end of the location (no pair left in play)");
    return AutoplayVerdict::Stuck(target->name() + " (tapped " + std::to_string(TapsOf(target)) +
                                  " times, never taken)");
}

std::string AutoplayPairsStrategy::State(const GameLogicFindPair& logic) const {
    // The half waiting for its partner and the objects still in play.
    std::string state = logic.oldItem ? logic.oldItem->name() + ":" : ":";
    // With lamp tapped and lamp and cup in play the text is "lamp: lamp cup".
    for (const auto& item : logic.activeItems)
        if (StillInPlay(item.Get())) state += " " + item->name();
    return state;
}

int AutoplayPairsStrategy::TapsOf(const GameObject* item) const {
    auto it = taps_.find(item);
    return it == taps_.end() ? 0 : it->second;
}

} // namespace game

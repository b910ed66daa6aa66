/*
 * Each Think first settles whether there is a game and whether it has ended, then looks for a
 * changed count, and only then taps. A change of the count switches the picture, restarts the
 * stuck clock and forgets the taps made so far. Between changes a difference gets up to
 * tapsPerObject tries before the next in the list has its turn.
 */
#include "tools/autoplay_differences_strategy.h"

#include "engine/core/game_object.h"
#include "play/find_hooks.h"
#include "play/game_logic_difference.h"
#include "tools/autoplay_pointer.h"
#include "tools/autoplay_tap_points.h"

namespace game {

using engine::GameObject;

bool AutoplayDifferencesStrategy::LocationEnded(const GameLogicDifference& logic) {
    return logic.isNullItems || FindHooks::IsEndDialogOpen();
}

GameObject* AutoplayDifferencesStrategy::NextTarget(const GameLogicDifference& logic) const {
    const auto& list = turn_ % 2 == 0 ? logic.selectedItemsRight : logic.selectedItemsLeft;
    for (const auto& item : list)
        if (item && TapsOf(item.Get()) < tapsPerObject) return item.Get();
    return nullptr;
}

AutoplayVerdict AutoplayDifferencesStrategy::Think(AutoplayPointer& pointer, double now) {
    const GameLogicDifference* logic = GameLogicDifference::Instance.Get();
    if (!logic) return AutoplayVerdict::Unplayable("its scene has no differences game");
    if (LocationEnded(*logic)) return AutoplayVerdict::Finished();
    // lastCount_ starts at -1, so the first call comes in here to start the clock, but without
    // leaving the first picture.
    if (logic->selectedItemsCount != lastCount_) {
        // A difference was found: the next one is sought in the other picture.
        if (lastCount_ >= 0) ++turn_;
        lastCount_ = logic->selectedItemsCount;
        lastChange_ = now;
        taps_.clear();
    }
    if (now < lookAgainAt_) return AutoplayVerdict::Playing();
    if (GameObject* target = NextTarget(*logic)) {
        // The number of tries so far picks the point, 0, 1 and then 2, so a repeated try does not
        // go to the same place.
        auto point = AutoplayTapPoints::Point(target, TapsOf(target));
        if (point && pointer.Tap(*point)) {
            ++taps_[target];
            lookAgainAt_ = now + tapSettleSeconds;
            return AutoplayVerdict::Playing();
        }
        // Counting the failed try too keeps one covered object from holding up the rest. No settle
        // time is set, so the next Think may try again at once.
        ++taps_[target]; // no point of it takes a tap: try the next one
    }
    if (now - lastChange_ < stuckAfterSeconds) return AutoplayVerdict::Playing();
    std::string waiting;
    for (const auto& item : logic->selectedItemsRight)
        if (item) waiting += (waiting.empty() ? "" : ", ") + item->name();
    return AutoplayVerdict::Stuck(waiting.empty() ? "the end of the location" : waiting + " (never found)");
}

int AutoplayDifferencesStrategy::TapsOf(const GameObject* item) const {
    auto it = taps_.find(item);
    return it == taps_.end() ? 0 : it->second;
}

} // namespace game

/*
 * Keeps the cooldown as one absolute moment on the real-time clock: a reset moves it ahead, and
 * the queries compare it with the present, so nothing has to be counted down each frame.
 */
#include "engine/platform/reward_interval_timer.h"

#include "engine/base/time.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"

#include <algorithm>

namespace engine {

void RewardIntervalTimer::Describe(Fields<RewardIntervalTimer>& f) {
    f.field("interval", &RewardIntervalTimer::interval);
}

void RewardIntervalTimer::Awake() {
    if (!FindService<RewardIntervalTimer>()) ProvideService<RewardIntervalTimer>(this, gameObject());
}

void RewardIntervalTimer::OnDestroy() {
    WithdrawService<RewardIntervalTimer>(this);
}

bool RewardIntervalTimer::CanRewardNow() const {
    return Time::realtimeSinceStartup() >= nextRewardTime_;
}

float RewardIntervalTimer::TimeUntilNextReward() const {
    return static_cast<float>(std::max(0.0, nextRewardTime_ - Time::realtimeSinceStartup()));
}

void RewardIntervalTimer::ResetNextRewardTime() {
    // A negative interval counts as 0. With the clock at 100 and an interval of 30 the next reward
    // comes at 130, and changing the interval afterwards does not move that moment.
    nextRewardTime_ = Time::realtimeSinceStartup() + std::max(0.0f, interval);
}

RewardIntervalTimer* RewardIntervalTimer::Current() {
    return FindService<RewardIntervalTimer>();
}

} // namespace engine

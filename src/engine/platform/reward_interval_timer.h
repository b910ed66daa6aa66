#pragma once
// A cooldown between rewards, one per game: it can reward once `interval` seconds of real time
// have passed since the last reset (and before any reset). Real time, so a paused game still
// recharges; kept for the run only, so a new run starts ready. The first timer of a run
// answers FindService<RewardIntervalTimer>(); a second one (a copy of the object carrying it)
// leaves it in place.
#include "engine/core/component.h"

namespace engine {

template <class T> class Fields;

class RewardIntervalTimer : public Behaviour {
public:
    // Seconds between two rewards.
    float interval = 30;

    static void Describe(Fields<RewardIntervalTimer>& f);
    void Awake() override;
    void OnDestroy() override;

    bool CanRewardNow() const;
    // Seconds until CanRewardNow; 0 when it can now.
    float TimeUntilNextReward() const;
    // The next reward comes `interval` seconds from now.
    void ResetNextRewardTime();

    // The run's timer; null when none lives.
    static RewardIntervalTimer* Current();

private:
    double nextRewardTime_ = 0; // real seconds since the engine started
};

} // namespace engine

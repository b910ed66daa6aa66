#pragma once
// Runs every live tween once a frame, in the engine's tween phase. Each run has its own
// runner, made on first use; it puts itself into that engine's frame and leaves it with the run.
#include "engine/base/random.h"
#include "engine/tween/tween_state.h"

#include <memory>
#include <vector>

namespace engine {

class Engine;
class Object;

class TweenRunner {
public:
    // Joins the running engine's frame (outside any engine its tweens wait for nothing).
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The runner of the current run.
    static TweenRunner& Current();

    void Add(std::shared_ptr<TweenState> tween);
    // Advances every tween by one frame of the engine's clock.
    void Advance(float scaledSeconds, float unscaledSeconds);
    // Stops the tweens on `target`, setting their end values first when `complete`; how many.
    int Kill(const Object* target, bool complete);
    int ActiveCount() const;
    RandomSource& random() { return random_; }

    // Ends `tween`: its end value when `complete` (and then its callback), else where it is.
    static void Finish(TweenState& tween, bool complete);

private:
    // False once the tween is over.
    bool Step(TweenState& tween, double dt);
    static bool Targets(const TweenState& tween, const Object* target);

    // The runner lives in its engine's run state, so the engine outlives it.
    Engine* engine_ = nullptr;
    int hookId_ = 0;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    // Shakes draw from their own source so that they leave the game's random sequence alone.
    RandomSource random_{0x5EED};
};

} // namespace engine

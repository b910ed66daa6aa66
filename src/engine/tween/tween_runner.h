#pragma once
// Runs every live tween once a frame, in the engine's tween phase. The runner binds itself
// to the running engine on first use and starts afresh when a new engine takes over.
#include "engine/base/random.h"
#include "engine/core/engine_hook.h"
#include "engine/tween/tween_state.h"

#include <memory>
#include <vector>

namespace engine {

class Object;

class TweenRunner {
public:
    // The runner of the running engine (bound on first use).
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
    void Rebind(Engine& engine);
    // False once the tween is over.
    bool Step(TweenState& tween, double dt);
    static bool Targets(const TweenState& tween, const Object* target);

    EngineHook hook_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    // Shakes draw from their own source so that they leave the game's random sequence alone.
    RandomSource random_{0x5EED};
};

} // namespace engine

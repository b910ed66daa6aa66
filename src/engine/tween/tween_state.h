#pragma once
// What one running tween holds; the runner advances it, Tween is the caller's handle.
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

#include <functional>

namespace engine {

enum class LoopType { Restart, Yoyo };

struct TweenState {
    RefBase target; // the tween dies with it
    // Takes the start values when the delay is over.
    std::function<void()> begin;
    // Sets the target at eased progress `eased` (raw progress `raw`, both 0..1 within a loop).
    std::function<void(float eased, float raw)> apply;
    std::function<void()> onComplete;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;

    double elapsed = 0; // within the current loop, after the delay
    double waited = 0;  // of the delay
    int loopsDone = 0;
    bool begun = false;
    bool dead = false;
};

} // namespace engine

#pragma once
// Frame time, scaled and real time, and the frame count of the running engine.
#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds of the last frame, scaled by timeScale.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since the engine started.
    static double time();
    // Real seconds since the engine started; with a fixed frame time it advances by that step.
    static double realtimeSinceStartup();
    static std::uint64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    // Every frame lasts exactly `seconds` when positive; real frame times when zero.
    static void SetFixedFrameTime(double seconds);
    static double fixedFrameTime();
};

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double realTime = 0;
    std::uint64_t frameCount = 0;
    float timeScale = 1;
    double fixedFrameTime = 0;

    // Advances one frame by `realSeconds` (ignored in fixed mode).
    void Advance(double realSeconds);
};

} // namespace engine

namespace engine {
// The state behind Time: the current run's; the engine advances it.
TimeState& CurrentTimeState();
} // namespace engine

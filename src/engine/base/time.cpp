/*
 * Advance moves one run's clock by a frame; the static functions read or set the TimeState of
 * whichever run is current.
 */
#include "engine/base/time.h"

#include "engine/base/run_state.h"

namespace engine {

TimeState& CurrentTimeState() {
    return Run<TimeState>();
}

// Only the scaled fields feel timeScale: a 0.02 s step at scale 0.5 adds 0.01 to time but 0.02 to
// realTime.
void TimeState::Advance(double realSeconds) {
    const double step = fixedFrameTime > 0 ? fixedFrameTime : realSeconds;
    unscaledDeltaTime = static_cast<float>(step);
    deltaTime = static_cast<float>(step * timeScale);
    time += step * timeScale;
    realTime += step;
    ++frameCount;
}

float Time::deltaTime() {
    return CurrentTimeState().deltaTime;
}
float Time::unscaledDeltaTime() {
    return CurrentTimeState().unscaledDeltaTime;
}
double Time::time() {
    return CurrentTimeState().time;
}
double Time::realtimeSinceStartup() {
    return CurrentTimeState().realTime;
}
std::uint64_t Time::frameCount() {
    return CurrentTimeState().frameCount;
}
float Time::timeScale() {
    return CurrentTimeState().timeScale;
}
void Time::SetTimeScale(float scale) {
    CurrentTimeState().timeScale = scale < 0 ? 0 : scale;
}
// Zero and negative values both store 0, which Advance takes as the sign to use realSeconds.
void Time::SetFixedFrameTime(double seconds) {
    CurrentTimeState().fixedFrameTime = seconds > 0 ? seconds : 0;
}
double Time::fixedFrameTime() {
    return CurrentTimeState().fixedFrameTime;
}

} // namespace engine

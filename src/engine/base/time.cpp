#include "engine/base/time.h"

namespace engine {

namespace {
TimeState globalTime;
}

TimeState& CurrentTimeState() {
    return globalTime;
}

void TimeState::Advance(double realSeconds) {
    const double step = fixedFrameTime > 0 ? fixedFrameTime : realSeconds;
    unscaledDeltaTime = static_cast<float>(step);
    deltaTime = static_cast<float>(step * timeScale);
    time += step * timeScale;
    realTime += step;
    ++frameCount;
}

float Time::deltaTime() {
    return globalTime.deltaTime;
}
float Time::unscaledDeltaTime() {
    return globalTime.unscaledDeltaTime;
}
double Time::time() {
    return globalTime.time;
}
double Time::realtimeSinceStartup() {
    return globalTime.realTime;
}
std::uint64_t Time::frameCount() {
    return globalTime.frameCount;
}
float Time::timeScale() {
    return globalTime.timeScale;
}
void Time::SetTimeScale(float scale) {
    globalTime.timeScale = scale < 0 ? 0 : scale;
}
void Time::SetFixedFrameTime(double seconds) {
    globalTime.fixedFrameTime = seconds > 0 ? seconds : 0;
}
double Time::fixedFrameTime() {
    return globalTime.fixedFrameTime;
}

} // namespace engine

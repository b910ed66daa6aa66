#pragma once
// Keeps a window's frames at Application::targetFrameRate: measures each frame's real
// time and sleeps what is left of the frame's share.
#include <chrono>

namespace engine {

class FramePacer {
public:
    FramePacer();
    // Real seconds since the previous call (the first call: one frame at the target rate).
    double Tick();
    // Sleeps until the frame that began at the last Tick has had its share of time.
    void Wait() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart_;
    bool first_ = true;
};

} // namespace engine

#include "engine/host/frame_pacer.h"

#include "engine/platform/application.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::FramePacer() : frameStart_(Clock::now()) {}

double FramePacer::Tick() {
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - frameStart_).count();
    frameStart_ = now;
    const int fps = std::max(1, Application::targetFrameRate());
    if (first_) {
        first_ = false;
        return 1.0 / fps;
    }
    // A frame held up (a dragged window, a debugger) counts as a tenth of a second at most.
    return std::min(seconds, 0.1);
}

void FramePacer::Wait() const {
    const int fps = Application::targetFrameRate();
    if (fps <= 0) return;
    const auto due =
        frameStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    std::this_thread::sleep_until(due);
}

} // namespace engine

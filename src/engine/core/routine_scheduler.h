#pragma once
// Runs the routines of one engine in the order they were started.
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <memory>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const Component* owner);
    bool IsRunning(std::uint64_t id) const;
    int RunningCount() const;

    // The clock waits are measured against; the engine sets it at the start of each frame.
    void SetClock(std::uint64_t frame, double scaledTime, double realTime);

    // Resumes every routine whose wait is over (frame, time and predicate waits).
    void ResumeFrame(std::uint64_t frame, double scaledTime, double realTime);
    // Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame(std::uint64_t frame);
    // Frees the frames of routines that ended or were stopped.
    void Collect();

    // The running engine's scheduler (the waits use it); null outside any engine.
    static RoutineScheduler* Active();

private:
    friend struct WaitAwaiter;
    friend struct Routine::Awaiter;
    friend struct Routine::promise_type::FinalAwaiter;
    struct Task;
    void Resume(Task& task);
    void Kill(Task& task);
    bool Due(const Task& task, std::uint64_t frame, double scaledTime, double realTime) const;

    std::vector<std::unique_ptr<Task>> tasks_;
    std::uint64_t nextId_ = 1;
    Task* current_ = nullptr;
    double scaledNow_ = 0, realNow_ = 0;
    std::uint64_t frameNow_ = 0;
};

} // namespace engine

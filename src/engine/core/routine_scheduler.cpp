/*
 * Runs coroutines as tasks that advance a little each frame. A task keeps its outermost coroutine
 * and its leaf, the innermost one now waiting, which is where it continues. A wait finds the
 * running task through current_ and records itself there, and the frame passes later test that
 * record and resume the leaf. The clock must be set before a routine runs, since waits are
 * measured from it. A stopped task loses its coroutine but stays listed until Collect, so a pass
 * can go on by index.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/base/console.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"

#include <algorithm>

namespace engine {

namespace {
// Time comparisons forgive the rounding of summed frame times.
constexpr double kTimeSlack = 1e-6;
} // namespace

struct RoutineScheduler::Task {
    std::uint64_t id = 0;
    Ref<Component> owner;
    // Keeps the owner's address after the owner is gone: a null owner with a non-null key means it
    // was destroyed, while both null means there was none.
    const Component* ownerKey = nullptr;
    std::coroutine_handle<Routine::promise_type> top;
    // Borrowed, unlike top, which the task must destroy.
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    // An absolute time on the scaled or real clock, depending on kind.
    double until = 0;
    std::function<bool()> predicate;
    std::uint64_t waitFrame = 0;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    for (auto& t : tasks_)
        if (t->top) t->top.destroy();
}

RoutineScheduler* RoutineScheduler::Active() {
    Engine* engine = Engine::Current();
    return engine ? &engine->routines() : nullptr;
}

void RoutineScheduler::SetClock(std::uint64_t frame, double scaledTime, double realTime) {
    frameNow_ = frame;
    scaledNow_ = scaledTime;
    realNow_ = realTime;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->owner = owner;
    task->ownerKey = owner;
    task->top = routine.Release();
    task->leaf = task->top;
    // Refers to the heap object, so it stays valid when the routine starts others and tasks_
    // grows.
    Task& t = *task;
    tasks_.push_back(std::move(task));
    Resume(t);
    // Ids begin at 1, so 0 marks a routine that ended without waiting.
    return RoutineHandle{t.finished ? 0 : t.id};
}

void RoutineScheduler::Resume(Task& task) {
    // A routine may start another while it runs, so the outer task is put back afterwards.
    Task* outer = current_;
    current_ = &task;
    task.running = true;
    // Cleared first, so an old wait cannot count again if the next suspension records none.
    task.kind = WaitKind::None;
    task.leaf.resume();
    task.running = false;
    current_ = outer;
    // Must be read before Kill, which destroys top and clears the handle.
    if (task.top.done()) task.finished = true;
    if (task.stopped || task.finished) Kill(task);
}

void RoutineScheduler::Kill(Task& task) {
    task.stopped = true;
    // A coroutine cannot be destroyed while it executes, so only the mark is left and Resume calls
    // Kill again.
    if (task.running || !task.top) return; // freed when it next suspends
    task.top.destroy();
    task.top = nullptr;
    task.leaf = nullptr;
    task.predicate = nullptr;
}

void RoutineScheduler::Stop(std::uint64_t id) {
    for (auto& t : tasks_)
        if (t->id == id && !t->stopped) Kill(*t);
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Compares addresses only, so the owner is not accessed; null matches the routines started
    // without one.
    for (auto& t : tasks_)
        if (t->ownerKey == owner && !t->stopped) Kill(*t);
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    for (auto& t : tasks_)
        if (t->id == id) return !t->stopped && !t->finished;
    return false;
}

int RoutineScheduler::RunningCount() const {
    int n = 0;
    for (auto& t : tasks_)
        n += !t->stopped && !t->finished;
    return n;
}

bool RoutineScheduler::Due(const Task& t, std::uint64_t frame, double scaledTime, double realTime) const {
    if (t.waitFrame >= frame) return false; // a wait never ends in the frame it began
    switch (t.kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Seconds:
        // A wait until 1.0 is due at 0.9999995, because the slack lifts that to 1.0000005.
        return scaledTime + kTimeSlack >= t.until;
    case WaitKind::RealSeconds:
        return realTime + kTimeSlack >= t.until;
    case WaitKind::Until:
        return !t.predicate || t.predicate();
    case WaitKind::EndOfFrame:
    case WaitKind::None:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame(std::uint64_t frame, double scaledTime, double realTime) {
    SetClock(frame, scaledTime, realTime);
    // The list may grow during the loop, so entries are reached by index and not by iterator.
    const size_t count = tasks_.size(); // routines started now wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Task& t = *tasks_[i];
        if (t.stopped || t.finished || t.running) continue;
        if (t.owner.Get() == nullptr && t.ownerKey != nullptr) {
            Kill(t);
            continue;
        }
        if (Due(t, frame, scaledTime, realTime)) Resume(t);
    }
}

void RoutineScheduler::ResumeEndOfFrame(std::uint64_t frame) {
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        Task& t = *tasks_[i];
        if (t.stopped || t.finished || t.running || t.kind != WaitKind::EndOfFrame) continue;
        // A wait begun in frame 7 may end in the end-of-frame pass of frame 7, unlike the waits
        // Due tests.
        if (t.waitFrame > frame) continue;
        if (t.owner.Get() == nullptr && t.ownerKey != nullptr) {
            Kill(t);
            continue;
        }
        Resume(t);
    }
}

void RoutineScheduler::Collect() {
    // A stopped task that is still running has its top and is kept. The passes rely on the list
    // not shrinking under them.
    std::erase_if(tasks_,
                  [](const std::unique_ptr<Task>& t) { return (t->stopped || t->finished) && !t->top; });
}

// --- the waits -------------------------------------------------------------------------

void WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    auto* s = RoutineScheduler::Active();
    auto* t = s ? s->current_ : nullptr;
    if (!t) return;
    t->kind = kind;
    t->waitFrame = s->frameNow_;
    t->predicate = std::move(predicate);
    // At scaled time 12.5, a wait of 2 seconds is stored as 14.5.
    if (kind == WaitKind::Seconds) t->until = s->scaledNow_ + seconds;
    if (kind == WaitKind::RealSeconds) t->until = s->realNow_ + seconds;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    child.promise().parent = parent;
    auto* s = RoutineScheduler::Active();
    // The next resume then enters the child directly, not the parent waiting for it.
    if (s && s->current_) s->current_->leaf = child;
    return child;
}

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto caller = h.promise().parent;
    // The outermost routine has no caller, so control goes back to Resume, which sees it done.
    if (!caller) return std::noop_coroutine();
    auto* s = RoutineScheduler::Active();
    // The child has ended and must not be resumed again, so the caller becomes the leaf.
    if (s && s->current_) s->current_->leaf = caller;
    return caller;
}

} // namespace engine

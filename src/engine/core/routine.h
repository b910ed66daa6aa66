#pragma once
// Routines: work that spans frames, written as C++20 coroutines.
//
//   Routine PickItem::DestroyWord() {
//       co_await Wait(GameSettings::timeBeforeRemoveText);
//       ...
//   }
//   StartRoutine(DestroyWord());
//
// A routine takes its arguments by value and is never a capturing lambda: the captures
// would die before it resumes. Routines interleave only at their waits and resume in the
// order they were started.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> parent;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it inside the current one; the caller resumes when it ends.
    struct Awaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

    // Hands the frame over to the scheduler.
    std::coroutine_handle<promise_type> Release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

// Identifies a started routine; running until it ends or is stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsRunning() const;
    explicit operator bool() const { return id != 0; }
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until };

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first frame when scaled time has advanced by `seconds` (never the same frame).
inline WaitAwaiter Wait(float seconds) {
    return {WaitKind::Seconds, seconds, {}};
}
// The same in real (unscaled) time.
inline WaitAwaiter WaitRealtime(float seconds) {
    return {WaitKind::RealSeconds, seconds, {}};
}
inline WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
// Resumes after this frame is drawn.
inline WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}
// Checked once a frame from the next frame on.
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, std::move(predicate)};
}
inline WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, [p = std::move(predicate)] { return !p(); }};
}

} // namespace engine

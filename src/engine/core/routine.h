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
#include <type_traits>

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
//
// A condition written in the co_await itself must own nothing that needs destroying (capture
// `this`, pointers, numbers): the compiler this game is built with copies such a temporary into
// the routine's frame without its copy constructor, so a captured Ref (or anything counted)
// would be released twice once the routine ends with its owner. Keep any other condition in a
// local first (`auto ready = [self = Ref(this)] {...}; co_await WaitUntil(ready);`).
template <class F> WaitAwaiter WaitUntil(F&& predicate) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "keep a condition that owns something in a local before co_await WaitUntil(...)");
    return {WaitKind::Until, 0, std::function<bool()>(std::forward<F>(predicate))};
}
template <class F> WaitAwaiter WaitWhile(F&& predicate) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "keep a condition that owns something in a local before co_await WaitWhile(...)");
    std::function<bool()> p(std::forward<F>(predicate));
    return {WaitKind::Until, 0, [p = std::move(p)] { return !p(); }};
}

} // namespace engine

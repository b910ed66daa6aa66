/*
 * Manages the life of a routine's coroutine frame, which the Routine holding the handle destroys
 * unless it was moved from or released.
 */
#include "engine/core/routine.h"

#include "engine/base/console.h"
#include "engine/core/routine_scheduler.h"

#include <exception>

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Rethrows to learn the exception's type. Since nothing leaves this function, the coroutine goes
// on to its final suspend as after a normal return.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Console::Error(std::string("ROUTINE: a routine stopped on an exception: ") + e.what());
    } catch (...) {
        Console::Error("ROUTINE: a routine stopped on an unknown exception");
    }
}

bool RoutineHandle::IsRunning() const {
    auto* s = RoutineScheduler::Active();
    return id != 0 && s && s->IsRunning(id);
}

} // namespace engine

#include "engine/base/run_state.h"

#include <atomic>

namespace engine {

namespace {
// Type numbers for run state; they name slots, no run's data.
std::atomic<std::size_t> nextSlot{0};
// The state of the running engine; null outside any engine.
RunState* current = nullptr;
} // namespace

std::size_t RunState::NextSlot() {
    return nextSlot.fetch_add(1, std::memory_order_relaxed);
}

void RunState::Keep(std::size_t slot, void* value, void (*destroy)(void*)) {
    if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
    slots_[slot] = value;
    entries_.push_back({slot, value, destroy});
}

void RunState::Clear() {
    while (!entries_.empty()) {
        Entry last = entries_.back();
        entries_.pop_back();
        slots_[last.slot] = nullptr;
        last.destroy(last.value);
    }
}

RunState& DetachedRunState() {
    static RunState detached;
    return detached;
}

RunState& CurrentRunState() {
    return current ? *current : DetachedRunState();
}

RunState* SetCurrentRunState(RunState* state) {
    RunState* before = current;
    current = state;
    return before;
}

} // namespace engine

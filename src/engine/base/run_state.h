#pragma once
// State that belongs to one run: each type gets one instance, made on first use and destroyed
// with the run (last made, first destroyed). A second engine starts with none of the first's.
// Every folder reaches the current run's state through Run<T>(); the engine installs its own
// state while it lives.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class RunState {
public:
    RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;
    ~RunState() { Clear(); }

    // The run's T, default-constructed on first use.
    template <class T> T& Get() {
        if (T* found = Find<T>()) return *found;
        auto made = std::make_unique<T>();
        T* raw = made.get();
        Keep(SlotOf<T>(), made.release(), [](void* p) { delete static_cast<T*>(p); });
        return *raw;
    }
    // The run's T when it was made; null otherwise (and while it is being destroyed), so a
    // destructor can look without making anything.
    template <class T> T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }
    // Destroys every entry, newest first; a destructor may still reach older entries.
    void Clear();

private:
    // A number for each type kept in run state, the same in every run: an index into slots_.
    template <class T> static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    void Keep(std::size_t slot, void* value, void (*destroy)(void*));

    struct Entry {
        std::size_t slot;
        void* value;
        void (*destroy)(void*);
    };
    std::vector<void*> slots_;   // by slot number; null where nothing was made
    std::vector<Entry> entries_; // in the order they were made
};

// The current run's state; outside any run (tests of pure helpers) the detached state, which
// the next engine clears when it starts.
RunState& CurrentRunState();
// Makes `state` the current run's (null: the detached state); returns the one it replaces.
RunState* SetCurrentRunState(RunState* state);
// What code running outside any engine uses.
RunState& DetachedRunState();

// The current run's T.
template <class T> T& Run() {
    return CurrentRunState().Get<T>();
}

// The interface a run uses (font metrics, texture sizes, the channel SDK...): the one set for
// this run, else the run's own Fallback, made on first use.
template <class Interface, class Fallback> struct RunChoice {
    Interface* chosen = nullptr;
    Fallback fallback;
    Interface& Get() { return chosen ? *chosen : fallback; }
};

} // namespace engine

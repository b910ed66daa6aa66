#pragma once
// State that belongs to one run: each type gets one instance, made on first use and destroyed
// with the run (last made, first destroyed). A second engine starts with none of the first's.
#include <memory>
#include <typeindex>
#include <unordered_map>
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
        auto key = std::type_index(typeid(T));
        auto it = index_.find(key);
        if (it != index_.end()) return *static_cast<T*>(entries_[it->second].value.get());
        Owned owned(new T(), [](void* p) { delete static_cast<T*>(p); });
        T* raw = static_cast<T*>(owned.get());
        index_.emplace(key, entries_.size());
        entries_.push_back({key, std::move(owned)});
        return *raw;
    }
    // Destroys every entry, newest first; a destructor may still reach older entries.
    void Clear() {
        while (!entries_.empty()) {
            Entry last = std::move(entries_.back());
            entries_.pop_back();
            index_.erase(last.key);
        }
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::type_index key;
        Owned value;
    };
    std::unordered_map<std::type_index, size_t> index_;
    std::vector<Entry> entries_;
};

// The current run's state; outside any run (tests of pure helpers) a detached state that the
// next engine clears when it starts.
RunState& CurrentRunState();
// The current run's T.
template <class T> T& Run() {
    return CurrentRunState().Get<T>();
}

} // namespace engine

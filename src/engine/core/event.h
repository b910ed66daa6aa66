#pragma once
// Event: what a button's click (and other widget events) call. Targets come from scene
// bindings ("cup:PickItem.Pick", "panel:Dialog.Open(2)") and listeners from code.
#include "engine/core/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct EventTarget {
    Ref<GameObject> object;
    std::string component; // registered type name
    std::string method;
    std::string argument; // the text inside the parentheses, empty when none
    std::string source;   // where the binding was written, for error lines
};

class Event {
public:
    using Listener = std::function<void()>;
    // Returns an id for RemoveListener.
    int AddListener(Listener listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    // Calls the bound methods, then the code listeners, in the order they were added. A
    // target whose object is gone is skipped; one whose component or method is missing is
    // reported.
    void Invoke() const;

    std::vector<EventTarget> targets;

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

// Listeners with arguments, for widget values (a slider's value, a scroll position).
template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;
    int AddListener(Listener l) {
        listeners_.emplace_back(nextId_, std::move(l));
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& [id, l] : copy)
            l(args...);
    }
    bool empty() const { return listeners_.empty(); }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

} // namespace engine

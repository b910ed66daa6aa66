#pragma once
// Typed service slots of a run: a lower folder declares a small interface for what it asks of
// a higher one; the component that answers it provides itself for as long as it lives. One
// provider per interface; a later provider takes over the slot. A slot whose owning object has
// been destroyed reads as empty, so a caller never reaches a dead provider even when the owner
// forgot to withdraw.
#include "engine/core/ref.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

class Services {
public:
    // `service` answers T until withdrawn or until `owner` (when given) is destroyed.
    template <class T> void Provide(T* service, const Object* owner = nullptr) {
        slots_[std::type_index(typeid(T))] = Slot{service, RefBase(owner), owner != nullptr};
    }
    // Empties T's slot when `service` still holds it (a newer provider keeps its place).
    template <class T> void Withdraw(const T* service) {
        auto it = slots_.find(std::type_index(typeid(T)));
        if (it != slots_.end() && it->second.service == service) slots_.erase(it);
    }
    // The provider of T, or null when none is there (or its owner is gone).
    template <class T> T* Find() const {
        auto it = slots_.find(std::type_index(typeid(T)));
        if (it == slots_.end()) return nullptr;
        const Slot& s = it->second;
        if (s.owned && !s.owner.GetObject()) return nullptr;
        return static_cast<T*>(s.service);
    }
    void Clear() { slots_.clear(); }

private:
    struct Slot {
        void* service = nullptr;
        RefBase owner;
        bool owned = false;
    };
    std::unordered_map<std::type_index, Slot> slots_;
};

} // namespace engine

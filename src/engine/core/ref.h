#pragma once
// Ref<T>: a weak handle to a game object or component. It reads as null once the
// target has been destroyed, so a field never dangles.
#include "engine/core/object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* o) : anchor_(o ? o->Anchor() : nullptr) {}

    Object* GetObject() const { return anchor_ ? anchor_->object : nullptr; }
    void ResetObject(const Object* o) { anchor_ = o ? o->Anchor() : nullptr; }
    bool SameTarget(const RefBase& o) const { return GetObject() == o.GetObject(); }

protected:
    std::shared_ptr<ObjectAnchor> anchor_;
};

template <class T> class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : RefBase(static_cast<T*>(o.Get())) {}

    // The target, or null once it is destroyed (or when never set).
    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { anchor_.reset(); }
};

// A Ref to a derived type, null when the target is not one.
template <class U, class T> Ref<U> RefCast(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.Get()));
}

} // namespace engine

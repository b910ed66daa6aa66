#pragma once
// GlobalObject<T>: a lazily created singleton. The first Instance() makes a T, runs its Init
// and hands it to GlobalObjectManager so it lives for the whole run. Release forgets it; the
// next Instance() makes a new one.
//
//   class EventManager : public GlobalObject<EventManager> { ... };
//   GlobalObject<EventManager>::Instance().DispatchClientEvent(...);
#include "app/global_object_manager.h"
#include "app/i_global_object.h"

#include <memory>

namespace game {

template <class T> class GlobalObject : public IGlobalObject {
public:
    static T& Instance() {
        if (!instance_) {
            auto created = std::make_unique<T>();
            T* raw = created.get();
            instance_ = raw;
            raw->Init();
            GlobalObjectManager::Retain(std::move(created));
        }
        return *instance_;
    }
    // Whether Instance() has made the object (and it was not released since).
    static bool HasInstance() { return instance_ != nullptr; }

    virtual void Init() {}
    void Active() override {}
    void Release() override { instance_ = nullptr; }

private:
    static inline T* instance_ = nullptr;
};

} // namespace game

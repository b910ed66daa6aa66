#pragma once
// GlobalObject<T>: a lazily created singleton of the run. The first Instance() makes a T, runs
// its Init and hands it to GlobalObjectManager, which keeps it for the rest of the run.
// Release forgets it; the next Instance() makes a new one. A new run starts with none.
//
//   class EventManager : public GlobalObject<EventManager> { ... };
//   GlobalObject<EventManager>::Instance().DispatchClientEvent(...);
#include "app/global_object_manager.h"
#include "app/i_global_object.h"

#include <memory>
#include <typeinfo>

namespace game {

template <class T> class GlobalObject : public IGlobalObject {
public:
    static T& Instance() {
        if (auto* found = GlobalObjectManager::InstanceOf(typeid(T))) return static_cast<T&>(*found);
        auto created = std::make_unique<T>();
        T* raw = created.get();
        GlobalObjectManager::Adopt(typeid(T), std::move(created));
        raw->Init();
        return *raw;
    }
    // Whether Instance() has made the object in this run (and it was not released since).
    static bool HasInstance() { return GlobalObjectManager::InstanceOf(typeid(T)) != nullptr; }

    virtual void Init() {}
    void Active() override {}
    void Release() override { GlobalObjectManager::Forget(typeid(T), this); }
};

} // namespace game

#pragma once
// Sending one kind of event to an object's handlers, or to the first object up the
// hierarchy that has a handler for it.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <vector>

namespace engine {

class ExecuteEvents {
public:
    // Active, enabled components of `object` that implement H, in component order.
    template <class H> static std::vector<H*> Handlers(const GameObject* object) {
        std::vector<H*> out;
        if (!object || !object->activeInHierarchy()) return out;
        for (auto& c : object->components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) out.push_back(h);
        return out;
    }

    // Calls `fn(handler)` on each handler of `object`; false when it has none.
    template <class H, class Fn> static bool Execute(GameObject* object, Fn&& fn) {
        auto handlers = Handlers<H>(object);
        for (auto* h : handlers)
            fn(*h);
        return !handlers.empty();
    }

    // The first object from `object` up to the root that has a handler of H; null when none.
    template <class H> static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* o = object; o; o = o->parent())
            if (!Handlers<H>(o).empty()) return o;
        return nullptr;
    }

    // Executes on GetEventHandler<H>(object) and returns that object (null when none).
    template <class H, class Fn> static GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
        GameObject* target = GetEventHandler<H>(object);
        if (target) Execute<H>(target, fn);
        return target;
    }
};

} // namespace engine

/*
 * Runs an event in two stages, the bindings in targets first and then the listeners added from
 * code, and looks up each target's component and method by name at the time of the call.
 */
#include "engine/core/event.h"

#include "engine/base/console.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace engine {

int Event::AddListener(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void Event::RemoveListener(int id) {
    std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
}

void Event::Invoke() const {
    // Copies: a call may change the bindings or listeners of this very event.
    auto targetsNow = targets;
    for (auto& t : targetsNow) {
        GameObject* object = t.object.Get();
        if (!object) continue;
        auto* type = ComponentRegistry::Get().Find(t.component);
        Component* c = type ? object->GetComponent(*type) : nullptr;
        const MethodInfo* m = type ? type->FindMethod(t.method) : nullptr;
        if (!c || !m) {
            Console::Error("EVENT: \"" + t.source + "\": " + object->name() + " has no " + t.component + "." +
                           t.method);
            continue;
        }
        if (!m->call(*c, t.argument))
            Console::Error("EVENT: \"" + t.source + "\": the argument \"" + t.argument + "\" is not " +
                           m->expected);
    }
    // Taken after the targets have run, so a listener added by a bound method is called in this
    // same round, while one added by a listener waits for the next Invoke.
    auto listenersNow = listeners_;
    for (auto& [id, l] : listenersNow)
        l();
}

} // namespace engine

/*
 * Answers questions about a component through its owner and hands routine calls to the current
 * engine's scheduler under this component. With no owner or no engine, these calls give null, an
 * empty name, an empty handle or no action.
 */
#include "engine/core/component.h"

#include "engine/base/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace engine {

namespace {
// Lets name() and TypeName() return a reference even without an owner or a type.
const std::string kNoName;
}

RectTransform* Component::rectTransform() const {
    return owner_ ? owner_->rectTransform() : nullptr;
}
const std::string& Component::name() const {
    return owner_ ? owner_->name() : kNoName;
}
const std::string& Component::TypeName() const {
    return type_ ? type_->name : kNoName;
}

bool Component::isActiveAndEnabled() const {
    return owner_ && owner_->activeInHierarchy() && owner_->isLive() && IsEnabledSelf();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    auto* engine = Engine::Current();
    if (!engine) return {};
    if (!owner_ || !owner_->activeInHierarchy()) {
        Console::Warning("ROUTINE: cannot start a routine on \"" + name() + "\": the object is inactive");
        return {};
    }
    return engine->routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (auto* engine = Engine::Current()) engine->routines().Stop(handle.id);
}

void Component::StopAllRoutines() {
    if (auto* engine = Engine::Current()) engine->routines().StopAll(this);
}

// The flag changes before SyncEnabled, which therefore sees the new value. On an inactive or not
// yet live object the flag alone is stored.
void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    GameObject* g = gameObject();
    if (!g || !g->isLive() || !g->activeInHierarchy()) return;
    g->SyncEnabled(this);
}

} // namespace engine

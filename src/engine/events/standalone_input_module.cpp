/*
 * Prefers an EventSystem on its own object over the current one; the returned pointer refers to
 * data the event system keeps.
 */
#include "engine/events/standalone_input_module.h"

#include "engine/core/fields.h"
#include "engine/events/event_system.h"

namespace engine {

PointerEventData* StandaloneInputModule::GetPointerEventData(int pointerId) {
    auto* es = GetComponent<EventSystem>();
    if (!es) es = EventSystem::current();
    return es ? &es->GetOrCreatePointerEventData(pointerId) : nullptr;
}

} // namespace engine

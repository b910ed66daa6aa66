/*
 * Puts three component types into the caller's registry, each under a string equal to its class
 * name, and keeps no state of its own.
 */
#include "engine/events/events_types.h"

#include "engine/core/fields.h"
#include "engine/events/event_system.h"
#include "engine/events/selectable.h"
#include "engine/events/standalone_input_module.h"

namespace engine {

void RegisterEventsTypes(ComponentRegistry& registry) {
    RegisterComponent<EventSystem>(registry, "EventSystem");
    RegisterComponent<Selectable>(registry, "Selectable");
    RegisterComponent<StandaloneInputModule>(registry, "StandaloneInputModule");
}

} // namespace engine

/*
 * Makes LocalizedText known to a component registry under its own class name.
 */
#include "engine/text/text_types.h"

#include "engine/core/fields.h"
#include "engine/text/localized_text.h"

namespace engine {

void RegisterTextTypes(ComponentRegistry& registry) {
    RegisterComponent<LocalizedText>(registry, "LocalizedText");
}

} // namespace engine

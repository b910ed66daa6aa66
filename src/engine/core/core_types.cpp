/*
 * Registers the core component types, RectTransform and SceneLink, in the given registry under
 * their text names.
 */
#include "engine/core/core_types.h"

#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_link.h"

namespace engine {

void RegisterCoreTypes(ComponentRegistry& registry) {
    RegisterComponent<RectTransform>(registry, "RectTransform");
    RegisterComponent<SceneLink>(registry, "SceneLink");
}

} // namespace engine

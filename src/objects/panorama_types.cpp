#include "objects/objects_types.h"

#include "engine/core/fields.h"

namespace game {

void RegisterPanoramaTypes(engine::ComponentRegistry& registry) {
    (void)registry;
}

} // namespace game

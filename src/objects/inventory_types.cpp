#include "objects/objects_types.h"

#include "engine/core/fields.h"

namespace game {

void RegisterInventoryTypes(engine::ComponentRegistry& registry) {
    (void)registry;
}

} // namespace game

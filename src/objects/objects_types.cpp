/*
 * Registers the scene object components by calling the registration function of each part.
 */
#include "objects/objects_types.h"

namespace game {

void RegisterObjectsTypes(engine::ComponentRegistry& registry) {
    RegisterInventoryTypes(registry);
    RegisterKeypointTypes(registry);
    RegisterPanoramaTypes(registry);
    RegisterPuzzleTypes(registry);
}

} // namespace game

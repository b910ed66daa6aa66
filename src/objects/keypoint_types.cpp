#include "objects/objects_types.h"

#include "engine/core/fields.h"
#include "objects/animated_item_controller.h"
#include "objects/keypoint_actions.h"
#include "rules/action_handlers.h"

namespace game {

void RegisterKeypointTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<AnimatedItemController>(registry, "AnimatedItemController");
    // Every run's action table starts and stops keypoint animations.
    ActionHandlers::AddInstaller(&KeypointActions::Install);
}

} // namespace game

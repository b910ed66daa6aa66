/*
 * Adds this folder's one component type, the reward timer, to the registry by name.
 */
#include "engine/platform/platform_types.h"

#include "engine/core/fields.h"
#include "engine/platform/reward_interval_timer.h"

namespace engine {

void RegisterPlatformTypes(ComponentRegistry& registry) {
    RegisterComponent<RewardIntervalTimer>(registry, "RewardIntervalTimer");
}

} // namespace engine

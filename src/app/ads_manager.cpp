#include "app/ads_manager.h"

#include "engine/core/fields.h"

namespace game {

void ADsManager::Describe(engine::Fields<ADsManager>&) {}

} // namespace game

#include "app/kivo_purchasing.h"

#include "engine/core/fields.h"

namespace game {

void KivoPurchasing::Describe(engine::Fields<KivoPurchasing>&) {}

CURIO_COMPONENT(KivoPurchasing)

} // namespace game

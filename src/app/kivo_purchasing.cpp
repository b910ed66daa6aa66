#include "app/kivo_purchasing.h"

#include "engine/core/fields.h"

namespace game {

void KivoPurchasing::Describe(engine::Fields<KivoPurchasing>&) {}

} // namespace game

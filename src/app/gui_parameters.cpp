#include "app/gui_parameters.h"

#include "engine/core/fields.h"

namespace game {

void GUIParameters::Describe(engine::Fields<GUIParameters>&) {}

CURIO_COMPONENT(GUIParameters)

} // namespace game

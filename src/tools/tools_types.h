#pragma once
// The component types of the authors' tools (the --dev reloader, error panel and overlay).
// The dev tools register them as they install; a second call changes nothing.
#include "engine/core/registry.h"

namespace game {

void RegisterToolsTypes(engine::ComponentRegistry& registry);

} // namespace game

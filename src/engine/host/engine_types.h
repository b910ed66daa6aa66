#pragma once
// What a run of the engine contains: the component types of every engine folder, registered
// folder by folder from the lowest up (core, layout, graphics, events, widgets, text, audio,
// platform; tween, input, render and host have no component types). A program calls this, then
// game::RegisterGameTypes, before its first engine; the type registry is process-wide.
#include "engine/core/registry.h"

namespace engine {

// A second call changes nothing.
void RegisterEngineTypes(ComponentRegistry& registry = ComponentRegistry::Get());

} // namespace engine

#pragma once
// What the game adds to a run: the component types, services and rule actions of every game
// folder, registered folder by folder from the lowest up (app, rules, play, hints, ui; folders still
// to come join in their place). A program registers the engine's types first
// (engine::RegisterEngineTypes), then calls this, before its first engine.
#include "engine/core/registry.h"

namespace game {

// A second call changes nothing.
void RegisterGameTypes(engine::ComponentRegistry& registry = engine::ComponentRegistry::Get());

} // namespace game

#pragma once
// The component types of the platform (engine/platform/), registered in one place; see
// engine_types.h for the order the folders are registered in.
namespace engine {

class ComponentRegistry;

// Registers every component type of this folder; a second call changes nothing.
void RegisterPlatformTypes(ComponentRegistry& registry);

} // namespace engine

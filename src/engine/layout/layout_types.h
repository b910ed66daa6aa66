#pragma once
// The component types of the layout (engine/layout/), registered in one place; see engine_types.h
// for the order the folders are registered in.
namespace engine {

class ComponentRegistry;

// Registers every component type of this folder; a second call changes nothing.
void RegisterLayoutTypes(ComponentRegistry& registry);

} // namespace engine

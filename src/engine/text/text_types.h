#pragma once
// The component types of the text and localisation (engine/text/), registered in one place; see
// engine_types.h for the order the folders are registered in.
namespace engine {

class ComponentRegistry;

// Registers every component type of this folder; a second call changes nothing.
void RegisterTextTypes(ComponentRegistry& registry);

} // namespace engine

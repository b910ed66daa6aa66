#pragma once
// The component types of the in-scene controls (hints/), registered in one place; see
// game_types.h for the order the folders are registered in.
namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers every component type of this folder and the rule actions it carries out; a second
// call changes nothing.
void RegisterHintsTypes(engine::ComponentRegistry& registry);

} // namespace game

#pragma once
// The component types of the find game (play/) and the rule actions it carries out, registered
// in one place; see game_types.h
// for the order the folders are registered in.
namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers every component type of this folder and adds its actions to every run's action
// table; a second call changes nothing.
void RegisterPlayTypes(engine::ComponentRegistry& registry);

} // namespace game

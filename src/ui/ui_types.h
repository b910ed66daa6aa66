#pragma once
// The component types of the HUD layout (ui/), registered in one place; see game_types.h
// for the order the folders are registered in.
namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers every component type of this folder; a second call changes nothing.
void RegisterUiTypes(engine::ComponentRegistry& registry);

} // namespace game

#pragma once
// The component types of the shop and the application's dialogs (services/), registered in one
// place; see game_types.h for the order the folders are registered in.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterServicesTypes(engine::ComponentRegistry& registry);

} // namespace game

#pragma once
// The scene objects folder: inventory, keys and places, keypoint animation, zoom and panorama,
// the jigsaw puzzle. Each part registers its own components.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterObjectsTypes(engine::ComponentRegistry& registry);

// One function per part of the folder, each in its part's own file.
void RegisterInventoryTypes(engine::ComponentRegistry& registry);
void RegisterKeypointTypes(engine::ComponentRegistry& registry);
void RegisterPanoramaTypes(engine::ComponentRegistry& registry);
void RegisterPuzzleTypes(engine::ComponentRegistry& registry);

} // namespace game

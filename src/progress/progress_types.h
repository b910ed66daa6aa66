#pragma once
// The progress screens' component types (the end of a location, its score and stars).
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterProgressTypes(engine::ComponentRegistry& registry);

} // namespace game

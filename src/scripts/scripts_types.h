#pragma once
// The start menus' component types: the splash, the main menu's holder, its buttons and the
// look of its sound and music switches.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterScriptsTypes(engine::ComponentRegistry& registry);

} // namespace game

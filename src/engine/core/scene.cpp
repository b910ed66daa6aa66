/*
 * Finds a scene's root objects by name without searching their children.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here because destroying roots_ needs the complete GameObject.
Scene::~Scene() = default;

GameObject* Scene::FindRoot(std::string_view n) const {
    for (auto& r : roots_)
        if (r->name() == n) return r.get();
    return nullptr;
}

} // namespace engine

/*
 * Pairs a map for lookup with a vector for order; a name joins the vector only once the map has
 * accepted it.
 */
#include "app/level_registry.h"

namespace game {

bool LevelRegistry::Add(const std::string& name, LevelParameters parameters) {
    if (!entries_.emplace(name, std::move(parameters)).second) return false;
    names_.push_back(name);
    return true;
}

// The pointer stays valid through later Adds, but not after Clear.
const LevelParameters* LevelRegistry::Find(const std::string& name) const {
    auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

void LevelRegistry::Clear() {
    names_.clear();
    entries_.clear();
}

} // namespace game

#pragma once
// The level registry: LevelParameters by location name, kept in game-map order.
#include "app/level_parameters.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class LevelRegistry {
public:
    // False (and nothing changes) when the name is already registered.
    bool Add(const std::string& name, LevelParameters parameters);
    // Null when the name is not registered.
    const LevelParameters* Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return Find(name) != nullptr; }
    // Location names in game-map order.
    const std::vector<std::string>& Names() const { return names_; }
    int Count() const { return static_cast<int>(names_.size()); }
    void Clear();

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, LevelParameters> entries_;
};

} // namespace game

#pragma once
// What the find game reads of the location being played: its scene name and build index,
// its registry entry and its pass value.
#include "app/level_parameters.h"

#include <string>

namespace game {

struct FindLevel {
    std::string sceneName;
    int buildIndex = -1;
    LevelParameters parameters = LevelParameters::Placeholder();
    int pass = 0;

    // The active scene's; the placeholder entry when there is no application object.
    static FindLevel Current();
};

} // namespace game

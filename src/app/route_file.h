#pragma once
// The route file ("Images/Map/route"): `routePoint` elements in story order.
#include "app/game_map.h"
#include "app/route.h"

#include <string>
#include <vector>

namespace game {

class RouteFile {
public:
    static inline const std::string resourcePath = "Images/Map/route";

    // Appends a Route for every usable point to `route`. False when the file is missing or
    // does not parse (reported); true otherwise, also when no point was usable. With a game
    // map that was read, a point whose location the map lacks is reported (and kept).
    static bool Read(std::vector<Route>& route, const GameMap* map = nullptr);
    // The same from text (tests and tools).
    static bool ReadText(std::string text, std::vector<Route>& route, const GameMap* map = nullptr);
};

} // namespace game

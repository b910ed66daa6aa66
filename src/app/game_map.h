#pragma once
// The game map ("Images/Map/gamemap"): the locations in play order with their attributes,
// the map's own settings and the game-map variables. Read once, kept for the whole run.
#include "engine/io/xml.h"

#include <string>
#include <vector>

namespace game {

class GameMap {
public:
    static inline const std::string resourcePath = "Images/Map/gamemap";

    // Reads the game map. False when the resource is missing or does not parse; either is
    // reported and leaves the map empty.
    bool Load();
    // Reads a game map from text (tests and tools).
    bool Parse(std::string text);
    bool loaded() const { return loaded_; }

    // The `location` elements in document order.
    const std::vector<pugi::xml_node>& Locations() const { return locations_; }
    // The location at a 0-based position; a null node outside the map.
    pugi::xml_node LocationAt(int position) const;
    // The first location named `name`; a null node when none is.
    pugi::xml_node LocationNamed(const std::string& name) const;
    // The first element of that tag anywhere; a null node when none.
    pugi::xml_node First(const char* tag) const;
    const engine::xml::Document& document() const { return doc_; }

private:
    void Index();
    engine::xml::Document doc_;
    std::vector<pugi::xml_node> locations_;
    bool loaded_ = false;
};

} // namespace game

/*
 * Reads the game map and answers lookups of its nodes, giving an empty node when nothing matches.
 * Load and Parse both lead to Index, which rebuilds the location list to match the current
 * document.
 */
#include "app/game_map.h"

#include "app/content_report.h"

#include "engine/io/resources.h"

namespace game {

bool GameMap::Load() {
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        ContentReport::Missing(resourcePath, "the game map", "no location is registered");
        // If the flag stayed set, Index would go on listing the locations of a map loaded earlier.
        loaded_ = false;
        Index();
        return false;
    }
    return Parse(std::move(*text));
}

bool GameMap::Parse(std::string text) {
    loaded_ = doc_.Parse(std::move(text), resourcePath);
    // A map that does not parse counts as empty: no location is registered from it.
    if (!loaded_) ContentReport::ParseError(doc_, resourcePath, ReportChannel::Development);
    Index();
    return loaded_;
}

// The nodes are handles into doc_, so the list must be rebuilt whenever the document is parsed
// again.
void GameMap::Index() {
    locations_ = loaded_ ? engine::xml::ElementsByTag(doc_.doc(), "location") : std::vector<pugi::xml_node>{};
}

// With 3 locations, positions 0 to 2 give a node, while -1 and 3 give an empty one.
pugi::xml_node GameMap::LocationAt(int position) const {
    if (position < 0 || position >= static_cast<int>(locations_.size())) return {};
    return locations_[position];
}

pugi::xml_node GameMap::LocationNamed(const std::string& name) const {
    for (auto& location : locations_)
        if (engine::xml::HasAttr(location, "name") && location.attribute("name").value() == name)
            return location;
    return {};
}

pugi::xml_node GameMap::First(const char* tag) const {
    if (!loaded_) return {};
    auto all = engine::xml::ElementsByTag(doc_.doc(), tag);
    return all.empty() ? pugi::xml_node() : all.front();
}

} // namespace game

#pragma once
// A location's level file ("Levels/" + location name): its first `scene` element holds the
// folder, the location type and the score, time and item numbers.
#include "app/content_report.h"
#include "app/level_parameters.h"

#include "engine/io/xml.h"

#include <string>

namespace game {

class LevelFile {
public:
    static std::string ResourcePath(const std::string& locationName) { return "Levels/" + locationName; }

    // Reads the file. False when it is missing. A parse error is reported on `channel` and
    // the file then counts as having no `scene` element.
    bool Load(const std::string& locationName, ReportChannel channel);
    // The first `scene` element; a null node when there is none.
    pugi::xml_node scene() const { return scene_; }
    const engine::xml::Document& document() const { return doc_; }

    // The registry entry for the location at game-map position `position`; numbers that do
    // not read are reported and take their defaults.
    LevelParameters ReadParameters(int position) const;
    // "pairs" or "2" as the scene's game_type.
    bool IsPairs() const;
    // The scene's game_type; empty when absent.
    std::string GameType() const;
    // 0 (off), 1 (on) or 2 (not set) from the scene's skip_map.
    int SkipMap() const;

    // The first element of that tag anywhere in the file; a null node when none.
    pugi::xml_node FirstElement(const char* tag) const;

private:
    int ItemsToFind() const;
    bool DrawInactive() const;

    engine::xml::Document doc_;
    pugi::xml_node scene_;
    bool parsed_ = false;
};

} // namespace game

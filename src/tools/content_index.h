#pragma once
// Everything `curio check` reads once and its checks share: the build order, the game map,
// each location's level file, the route, the stand, the languages and the facts of every
// scene of the build order, read by the game's own readers.
#include "app/game_map.h"
#include "app/level_file.h"
#include "app/route.h"
#include "app/stand_file.h"
#include "engine/core/scene_manager.h"
#include "tools/check_report.h"
#include "tools/scene_facts.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game {

class ContentIndex {
public:
    static inline const std::string buildFile = "build.xml";

    // Reads it all; what a reader reports goes to `report`.
    void Read(engine::LogCapture& capture, CheckReport& report);

    std::vector<engine::BuildEntry> build;
    GameMap map;
    std::vector<Route> route;
    bool hasRoute = false;
    StandFile stand;
    bool hasStand = false;
    std::vector<std::string> languages; // codes with a file
    std::vector<SceneFacts> scenes;     // by build position
    std::vector<SceneFacts> templates;  // those fields name, built on their own
    std::vector<SceneFacts> unlisted;   // scene files the build order leaves out
    std::set<std::string> pictures;     // every picture a field of them names

    // The scenes, the templates, then the scene files the build order leaves out.
    std::vector<const SceneFacts*> AllFacts() const;

    // The location names of the game map, in its order.
    std::vector<std::string> Locations() const;
    bool IsLocation(const std::string& name) const;
    CheckPlace PlaceOfLocation(const std::string& name) const;
    // The level file of a location; null when it is missing.
    const LevelFile* Level(const std::string& location) const;
    // The folder under Images/ a location's level file names; empty when none.
    std::string FolderOf(const std::string& location) const;
    // The facts of the scene of that name; null when the build order has none.
    const SceneFacts* Scene(const std::string& name) const;
    // The language files ("Resources/Localization/en.xml") that have no text for `key`.
    std::vector<std::string> FilesWithoutWord(const std::string& key) const;
    // "Resources/Images/Map/gamemap.xml" and the like for a resource path.
    static std::string ResourceFile(const std::string& resourcePath, const char* extension = ".xml");

private:
    void ReadBuild(engine::LogCapture& capture, CheckReport& report);
    void ReadLevels(engine::LogCapture& capture, CheckReport& report);
    void ReadLanguages(engine::LogCapture& capture, CheckReport& report);
    void ReadTemplates(engine::LogCapture& capture, CheckReport& report);
    static std::vector<std::string> TemplateFiles();
    void ReadUnlisted(engine::LogCapture& capture, CheckReport& report);
    std::map<std::string, std::unique_ptr<LevelFile>> levels_;
};

} // namespace game

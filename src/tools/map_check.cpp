/*
 * Checks the map's location buttons in both directions. Each button is first resolved to a
 * location, by its written name or its number, and the ones that resolve cleanly are gathered in a
 * table shared by the steps. Bunches are then matched against the buttons by object name. Last, a
 * location absent from the table is reported, so that step has to follow the walk over the
 * buttons.
 */
#include "tools/map_check.h"

#include "progress/select_level.h"
#include "tools/content_paths.h"

#include <map>
#include <set>

namespace game {

namespace {

// The location a button starts: its written name, else the game map's at its number (the
// written one, else the one in "Level<N>Button").
std::string LocationOf(const CheckContext& c, const LevelButtonFact& button, int& number) {
    // A written number of 0 or more wins over the one in the object's name. Numbers count from 1:
    // 3 gives locations[2], while 0 or one past the end gives an empty string. The number is set
    // even when a name is written, since the caller's message needs it.
    number = button.levelNumber >= 0 ? button.levelNumber : SelectLevel::NumberFromName(button.object);
    if (!button.levelName.empty()) return button.levelName;
    const auto locations = c.index.Locations();
    return number >= 1 && number <= static_cast<int>(locations.size()) ? locations[number - 1] : "";
}

void CheckButtons(const CheckContext& c, const SceneFacts& map, std::map<std::string, CheckPlace>& seen) {
    for (const auto& button : map.levelButtons) {
        int number = -1;
        const std::string location = LocationOf(c, button, number);
        if (location.empty()) {
            c.report.Error(button.place, "the map button \"" + button.object + "\" starts location " +
                                             std::to_string(number) +
                                             ", which the game map has not (it has " +
                                             std::to_string(c.index.Locations().size()) + ")");
            continue;
        }
        if (!c.index.IsLocation(location)) {
            c.report.Error(button.place, "the map button \"" + button.object + "\" names \"" + location +
                                             "\", which is no location of the game map");
            continue;
        }
        // emplace keeps the first button's place, so a third button for the same location is also
        // reported against the first. Buttons refused above never get in and do not count for
        // their location.
        if (auto [at, fresh] = seen.emplace(location, button.place); !fresh)
            c.report.Error(button.place, "a second map button for \"" + location + "\" (the first is at " +
                                             at->second.file + ":" + std::to_string(at->second.line) + ")");
    }
}

void CheckBunches(const CheckContext& c, const SceneFacts& map) {
    // Keyed by object name, as that is what a bunch lists; of two buttons with one name the later
    // is kept.
    std::map<std::string, const LevelButtonFact*> buttons;
    for (const auto& button : map.levelButtons)
        buttons[button.object] = &button;
    // Gathered over all bunches before the last loop, so being listed by a single bunch is enough.
    std::set<std::string> listed;
    for (const auto& bunch : map.bunches)
        for (const auto& item : bunch.items) {
            listed.insert(item);
            auto found = buttons.find(item);
            if (found == buttons.end())
                c.report.Error(bunch.place, "the bunch \"" + bunch.object + "\" names \"" + item +
                                                "\", which is no location button of the map");
            else if (!found->second->inBunch)
                c.report.Warning(bunch.place,
                                 "the bunch \"" + bunch.object + "\" names \"" + item +
                                     "\", which shows on the map itself (it is not levelInBunch)");
        }
    for (const auto& button : map.levelButtons)
        if (button.inBunch && !listed.count(button.object))
            c.report.Error(button.place,
                           "the map button \"" + button.object +
                               "\" is levelInBunch but no bunch lists it: it can never be pressed");
}

} // namespace

// Stops early when the map is skipped or no facts hold a location button.
void MapCheck::Run(const CheckContext& c) {
    // As the application object reads it: the map is skipped unless skip_map says no.
    const std::string skip = engine::xml::Attr(c.index.map.First("map"), "skip_map");
    if (skip != "no" && skip != "false") return;
    const SceneFacts* map = nullptr;
    for (const SceneFacts* facts : c.index.AllFacts())
        if (!facts->levelButtons.empty()) {
            // The first facts with a location button are taken as the map; buttons in later ones
            // are not looked at.
            map = facts;
            break;
        }
    if (!map) {
        c.report.Warning(
            ContentPaths::Of(c.index.map.document(), c.index.map.First("map")),
            "the game map shows a map (skip_map is not \"true\"), but no scene or template has a "
            "location button (SelectLevel)");
        return;
    }
    // Filled by CheckButtons and read by the loop below: what is missing from it has no valid
    // button.
    std::map<std::string, CheckPlace> seen;
    CheckButtons(c, *map, seen);
    CheckBunches(c, *map);
    for (const auto& location : c.index.Locations())
        if (!seen.count(location))
            c.report.Error(c.index.PlaceOfLocation(location),
                           "the location \"" + location + "\" has no button on the map (" + map->file +
                               "): it could only be reached by the story's own moves");
}

} // namespace game

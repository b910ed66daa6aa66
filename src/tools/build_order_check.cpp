/*
 * Compares the build list with the game map's locations and reports where they disagree. The
 * stages go from coarse to fine: names missing on either side, then the number of scenes, then the
 * position of each location. A stage that reports something ends the run, so one missing scene
 * does not also show up as a shift of all those after it.
 */
#include "tools/build_order_check.h"

#include <algorithm>

namespace game {

namespace {
constexpr int kScenesBeforeLocations = 2; // the pre-menu and the menu

bool InBuild(const std::vector<engine::BuildEntry>& build, const std::string& name) {
    return std::any_of(build.begin(), build.end(), [&](auto& e) { return e.name == name; });
}

// Locations without a scene and scenes in the locations' part that are no location.
bool ReportStrangers(const CheckContext& c, const std::vector<std::string>& locations) {
    const auto& build = c.index.build;
    bool found = false;
    // A location without a name is passed over here but still counts in the total that Run
    // expects.
    for (const auto& name : locations)
        if (!name.empty() && !InBuild(build, name)) {
            c.report.Error(c.index.PlaceOfLocation(name),
                           "the location \"" + name + "\" has no scene in " + ContentIndex::buildFile);
            found = true;
        }
    // Leaves out the two leading scenes and the last one: with 8 entries, positions 2 to 6 are
    // looked at.
    for (size_t i = kScenesBeforeLocations; i + 1 < build.size(); ++i)
        if (!c.index.IsLocation(build[i].name)) {
            c.report.Error({ContentIndex::buildFile, build[i].line},
                           "the scene \"" + build[i].name + "\" is at position " + std::to_string(i) +
                               ", among the locations, but the game map has no such location");
            found = true;
        }
    return found;
}
} // namespace

void BuildOrderCheck::Run(const CheckContext& c) {
    const auto& build = c.index.build;
    const auto locations = c.index.Locations();
    // Without a build list or a readable map their own readers said why; no order to check.
    if (build.empty() || !c.index.map.loaded()) return;
    // With 5 locations this is 5 + 2 + 1 = 8; the 1 is the loading screen.
    const size_t expected = locations.size() + kScenesBeforeLocations + 1;
    if (ReportStrangers(c, locations)) return;
    // Names can agree on both sides while a scene is listed twice, which the count brings out.
    if (build.size() != expected) {
        c.report.Error({ContentIndex::buildFile, build.back().line},
                       "the build order holds " + std::to_string(build.size()) + " scenes; the game map's " +
                           std::to_string(locations.size()) + " locations need " + std::to_string(expected) +
                           " (the pre-menu, the menu, the locations, the loading screen)");
        return;
    }
    // The sizes match by now, so i + 2 stays inside the build list. In the message positions count
    // from 0 and locations from 1: the first location belongs at position 2.
    for (size_t i = 0; i < locations.size(); ++i) {
        const auto& entry = build[i + kScenesBeforeLocations];
        if (entry.name == locations[i]) continue;
        c.report.Error({ContentIndex::buildFile, entry.line},
                       "position " + std::to_string(i + kScenesBeforeLocations) +
                           " of the build order is \"" + entry.name + "\", but location " +
                           std::to_string(i + 1) + " of the game map is \"" + locations[i] +
                           "\" (locations follow the menu in game-map order)");
    }
}

} // namespace game

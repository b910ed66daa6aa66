/*
 * Checks the story route against the game map, the scripts on disk and the scene links. Each step
 * is tested on its own first, then the links, and last whether a location is named by some step or
 * link. The steps share no state but the index, and each reports what it finds and goes on, so one
 * bad step does not hide the next.
 */
#include "tools/route_check.h"

#include "app/route_file.h"
#include "tools/content_paths.h"

#include <algorithm>
#include <set>

namespace game {

namespace {
std::string RouteFileName() {
    return ContentIndex::ResourceFile(RouteFile::resourcePath);
}

// Where the map looks for a route step's script, first found first.
bool ScriptExists(std::string message) {
    // Scripts may be written with or without the extension: "intro.xml" becomes "intro", as ".xml"
    // is supplied in the lookup. A bare ".xml" is left alone by the length test.
    if (message.size() > 4 && message.ends_with(".xml")) message.erase(message.size() - 4);
    // The last candidate is the message itself, for a script written as a full resource path.
    for (const std::string& path : {"Images/" + message, "Images/RouteScripts/" + message,
                                    "Images/Map/RouteScripts/" + message, message})
        if (ContentPaths::ResourceExists(path, {".xml"})) return true;
    return false;
}
} // namespace

void RouteCheck::Run(const CheckContext& c) {
    for (const auto& point : c.index.route)
        CheckPoint(c, point);
    CheckLinks(c);
    CheckReach(c);
}

void RouteCheck::CheckPoint(const CheckContext& c, const Route& point) {
    // Whatever is wrong with a step is reported at the step's line in the route file.
    const CheckPlace place{RouteFileName(), point.line()};
    if (!c.index.IsLocation(point.location()))
        c.report.Error(place, "the step \"" + point.step() + "\" is played in \"" + point.location() +
                                  "\", which is no location of the game map");
    // Walks pointers to the two lists, so that comparing the address tells which one a name came
    // from and the message can say "shows" or "hides".
    for (const auto* names : {&point.showOnMap(), &point.hideOnMap()})
        for (const auto& name : *names)
            if (!c.index.IsLocation(name))
                c.report.Error(place, "the step \"" + point.step() + "\" " +
                                          (names == &point.showOnMap() ? "shows" : "hides") + " \"" + name +
                                          "\" on the map, which is no location of the game map");
    // A step with an empty message plays no script, so there is nothing to find.
    if (!point.message().empty() && !ScriptExists(point.message()))
        c.report.Error(
            place, "the step \"" + point.step() + "\" plays the script \"" + point.message() +
                       "\", which is not under Images/, Images/RouteScripts/ or Images/Map/RouteScripts/");
}

void RouteCheck::CheckLinks(const CheckContext& c) {
    for (const auto& scene : c.index.scenes)
        for (const auto& link : scene.sceneLinks)
            if (!c.index.Scene(link.name))
                c.report.Error(link.place, "the scene link opens \"" + link.name +
                                               "\", which is no scene of " + ContentIndex::buildFile);
}

void RouteCheck::CheckReach(const CheckContext& c) {
    // Without a route the map opens the locations one after another.
    if (!c.index.hasRoute) return;
    // Holds names only: a location counts as reached when a step or link names it, with no look at
    // the order of steps or whether the link's own scene can be reached.
    std::set<std::string> reached;
    for (const auto& point : c.index.route)
        reached.insert(point.location());
    for (const auto& scene : c.index.scenes)
        for (const auto& link : scene.sceneLinks)
            reached.insert(link.name);
    for (const auto& name : c.index.Locations())
        if (!name.empty() && !reached.count(name))
            c.report.Error(c.index.PlaceOfLocation(name),
                           "no route step or map button leads to the location \"" + name +
                               "\"; the player can never play it");
}

} // namespace game

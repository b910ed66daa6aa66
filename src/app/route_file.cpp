/*
 * Turns the route XML into Route objects, reporting faulty points one by one instead of giving up
 * on the whole file. Read loads the resource and hands its text to ReadText, which parses, filters
 * and appends. Entries already in the caller's vector stay as they are.
 */
#include "app/route_file.h"

#include "app/content_report.h"

#include "engine/io/resources.h"

#include <set>

namespace game {

bool RouteFile::Read(std::vector<Route>& route, const GameMap* map) {
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) return false;
    return ReadText(std::move(*text), route, map);
}

bool RouteFile::ReadText(std::string text, std::vector<Route>& route, const GameMap* map) {
    using engine::xml::Attr;
    engine::xml::Document doc;
    if (!doc.Parse(std::move(text), resourcePath)) {
        ContentReport::ParseError(doc, resourcePath, ReportChannel::Development);
        return false;
    }
    // Holds the step names of this call only; steps that were in `route` beforehand are not
    // compared.
    std::set<std::string> steps;
    for (auto& point : engine::xml::ElementsByTag(doc.doc(), "routePoint")) {
        std::string step = Attr(point, "step");
        std::string location = Attr(point, "location");
        if (step.empty() || location.empty()) {
            ContentReport::Problem(doc, point, "routePoint without step or location is skipped");
            continue;
        }
        // Without a loaded map the check is skipped, since no location could be confirmed. A
        // location the map lacks is reported, yet the point goes on to be added.
        if (map && map->loaded() && !map->LocationNamed(location))
            ContentReport::Problem(doc, point,
                                   "routePoint location \"" + location + "\" is not on the game map " +
                                       GameMap::resourcePath,
                                   ReportChannel::Engine);
        if (!steps.insert(step).second)
            ContentReport::Problem(doc, point,
                                   "step \"" + step + "\" is already on the route; the first one counts");
        route.emplace_back(step, location, Attr(point, "showOnMap"), Attr(point, "hideOnMap"),
                           Attr(point, "message"), doc.LineOf(point));
    }
    return true;
}

} // namespace game

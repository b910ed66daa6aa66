// Feeds arbitrary bytes to the route reader (Images/Map/route): every step kept has a name
// and a location, its map lists hold no empty name, and no more steps are kept than the
// file has points.
#include "app/app_controller.h"
#include "app/route_file.h"
#include "engine/base/console.h"
#include "engine/io/xml.h"
#include "fuzz_content.h"

namespace {

using fuzz::Check;

size_t PointsIn(const std::string& text) {
    engine::xml::Document doc;
    if (!doc.Parse(text, "route")) return 0;
    return engine::xml::ElementsByTag(doc.doc(), "routePoint").size();
}

void CheckNames(const std::vector<std::string>& names, const std::string& step) {
    for (auto& n : names) {
        Check(!n.empty(), "an empty name on a map list", step);
        Check(n.find(',') == std::string::npos, "a map-list name holds a comma", n);
        Check(n.front() != ' ' && n.back() != ' ', "a map-list name keeps its spaces", n);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    game::AppController::isDebugBuild() = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    std::vector<game::Route> route;
    const bool read = game::RouteFile::ReadText(text, route);
    if (!read) Check(route.empty(), "a route that did not parse has steps");
    Check(route.size() <= PointsIn(text), "more steps than route points");
    for (auto& step : route) {
        Check(!step.step().empty() && !step.location().empty(), "a step without a name or location was kept");
        CheckNames(step.showOnMap(), step.step());
        CheckNames(step.hideOnMap(), step.step());
    }
    return 0;
}

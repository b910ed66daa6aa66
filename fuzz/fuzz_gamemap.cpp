// Feeds arbitrary bytes to the game-map reader (Images/Map/gamemap) and asks it what the
// application asks: locations by position and by name, the map and vars elements. A map
// that does not parse has no location; a name finds the first location of that name.
#include "app/app_controller.h"
#include "app/game_map.h"
#include "engine/base/console.h"
#include "engine/io/xml.h"
#include "fuzz_content.h"

#include <string_view>

namespace {

using fuzz::Check;

void CheckLocations(const game::GameMap& map) {
    const auto& locations = map.Locations();
    const int count = static_cast<int>(locations.size());
    Check(!map.LocationAt(-1) && !map.LocationAt(count), "a location outside the map");
    for (int i = 0; i < count; ++i) {
        Check(std::string_view(locations[i].name()) == "location", "a location of another tag");
        Check(map.LocationAt(i) == locations[i], "a position does not find its location");
        if (!engine::xml::HasAttr(locations[i], "name")) continue;
        const std::string name = engine::xml::Attr(locations[i], "name");
        int first = 0;
        while (!engine::xml::HasAttr(locations[first], "name") ||
               engine::xml::Attr(locations[first], "name") != name)
            ++first;
        Check(map.LocationNamed(name) == locations[first],
              "a name does not find the first location of that name", name);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    game::AppController::isDebugBuild() = true; // content reports are formed and logged
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::GameMap map;
    const bool loaded = map.Parse(fuzz::Text(data, size));
    Check(loaded == map.loaded(), "Parse and loaded() disagree");
    if (!loaded) Check(map.Locations().empty() && !map.First("map"), "a map that did not parse has content");
    CheckLocations(map);
    for (const char* tag : {"map", "vars", "sounds", "location"}) {
        auto node = map.First(tag);
        Check(!node || std::string_view(node.name()) == tag, "First gave an element of another tag", tag);
    }
    Check(!map.LocationNamed("fuzz-no-such-location") ||
              engine::xml::Attr(map.LocationNamed("fuzz-no-such-location"), "name") ==
                  "fuzz-no-such-location",
          "a name finds a location of another name");
    return 0;
}

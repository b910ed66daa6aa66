#pragma once
// One step of the story route: where it is played and which locations it shows and hides
// on the map when it begins. Fixed once read.
#include <string>
#include <vector>

namespace game {

class Route {
public:
    // The step name that marks the end of the route.
    static inline const std::string routeEnded = "routeEnded";

    // `showOnMap` and `hideOnMap` are location names separated by ","; empty entries are dropped.
    // `line` is where the route file names the step (0 when it was not read from one).
    Route(std::string step, std::string location, const std::string& showOnMap, const std::string& hideOnMap,
          std::string message, int line = 0);

    // Unique on the route; rules and scripts bound to the step use it.
    const std::string& step() const { return step_; }
    // The location (scene) where the step is played.
    const std::string& location() const { return location_; }
    // Script played on the map when the step begins; empty when none.
    const std::string& message() const { return message_; }
    const std::vector<std::string>& showOnMap() const { return showOnMap_; }
    const std::vector<std::string>& hideOnMap() const { return hideOnMap_; }
    int line() const { return line_; }

    static std::vector<std::string> SplitNames(const std::string& text);

private:
    std::string step_;
    std::string location_;
    std::string message_;
    std::vector<std::string> showOnMap_;
    std::vector<std::string> hideOnMap_;
    int line_ = 0;
};

} // namespace game

/*
 * Builds a route step from raw text, splitting its two comma-separated location lists into trimmed
 * names once, at construction.
 */
#include "app/route.h"

#include <utility>

namespace game {

Route::Route(std::string step, std::string location, const std::string& showOnMap,
             const std::string& hideOnMap, std::string message, int line)
    : step_(std::move(step)), location_(std::move(location)), message_(std::move(message)),
      showOnMap_(SplitNames(showOnMap)), hideOnMap_(SplitNames(hideOnMap)), line_(line) {}

std::vector<std::string> Route::SplitNames(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    // With "A, B" (size 4) the comma at 1 gives "A" and start 2; no further comma is found, so the
    // rest " B" is trimmed to "B" and start becomes 5, which ends the loop. Empty text makes one
    // pass, whose empty piece is dropped.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string name = text.substr(start, comma - start);
        // "A, B" and a trailing comma are forgiven; an empty name would only make a stray key.
        size_t first = name.find_first_not_of(" \t\r\n");
        size_t last = name.find_last_not_of(" \t\r\n");
        if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
        start = comma + 1;
    }
    return names;
}

} // namespace game

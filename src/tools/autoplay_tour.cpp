/*
 * Turns the text of a tour into an ordered list of steps, or into one error message. Read loads
 * the whole file and hands it to Parse, which goes line by line and copies the latest "after"
 * location into the steps below it. The first malformed line ends the parse, so a partly read tour
 * is not returned.
 */
#include "tools/autoplay_tour.h"

#include <fstream>
#include <sstream>

namespace game {

std::optional<AutoplayTour> AutoplayTour::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": the tour cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

std::optional<AutoplayTour> AutoplayTour::Parse(const std::string& text, const std::string& name,
                                                std::string& error) {
    AutoplayTour tour;
    std::istringstream lines(text);
    std::string line, after;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Step step{"", "", after, number};
        std::string extra;
        // A blank or comment-only line gives no first word. It still counts in number, so errors
        // and steps carry the file's own line numbers.
        if (!(words >> step.scene)) continue;
        if (!(words >> step.path) || (words >> extra)) {
            error = name + ":" + std::to_string(number) +
                    ": a step is a scene and one object path (\"MainMenu MapPanel/Map/HouseButton\")";
            return std::nullopt;
        }
        if (step.scene == "after") {
            after = step.path;
            continue;
        }
        tour.steps_.push_back(std::move(step));
    }
    if (tour.steps_.empty()) {
        error = name + ": the tour has no step";
        return std::nullopt;
    }
    return tour;
}

} // namespace game

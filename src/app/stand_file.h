#pragma once
// The stand file ("Images/Map/stand"): one `reward` element per reward a location offers,
// with the location's time limit for the in-time reward. Read anew on every question.
#include "engine/io/xml.h"

#include <string>
#include <vector>

namespace game {

class StandFile {
public:
    static inline const std::string resourcePath = "Images/Map/stand";

    // Reads the file; false when it is missing or does not parse (reported).
    bool Load();
    const std::vector<pugi::xml_node>& Rewards() const { return rewards_; }
    const engine::xml::Document& document() const { return doc_; }
    // Rewards whose `location` is `name`.
    int CountFor(const std::string& name) const;
    // The first time limit given for `name`, 0 when none.
    int TimeoutFor(const std::string& name) const;

private:
    engine::xml::Document doc_;
    std::vector<pugi::xml_node> rewards_;
};

} // namespace game

#pragma once
// Why an element of a rule file could not be read: the attribute, its text and the element;
// or, for a number beyond what a float holds, which attribute read as not given.
#include <pugixml.hpp>
#include <string>

namespace game {

struct RuleReadError {
    std::string attribute;
    std::string value;
    pugi::xml_node node;
    bool outOfRange = false;

    // "the attribute delay="soon" is not a number".
    std::string Message() const {
        if (outOfRange)
            return "the attribute " + attribute + "=\"" + value +
                   "\" is out of range (a rule number lies within 3.4e38 of 0); it reads as not given";
        return "the attribute " + attribute + "=\"" + value + "\" is not a number";
    }
};

} // namespace game

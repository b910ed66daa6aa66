#pragma once
// Why an element of a rule file could not be read: the attribute, its text and the element.
#include <pugixml.hpp>
#include <string>

namespace game {

struct RuleReadError {
    std::string attribute;
    std::string value;
    pugi::xml_node node;

    // "the attribute delay="soon" is not a number".
    std::string Message() const {
        return "the attribute " + attribute + "=\"" + value + "\" is not a number";
    }
};

} // namespace game

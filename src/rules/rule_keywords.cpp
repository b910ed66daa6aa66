/*
 * Maps words of the rule language to positions in a keyword list and formats numbers for the log.
 * Searches run from the front, so the first of two equal entries wins.
 */
#include "rules/rule_keywords.h"

#include <cctype>
#include <cstdio>

namespace game {

int RuleKeywords::Exact(const std::vector<std::string>& list, std::string_view word) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == word) return static_cast<int>(i);
    return 0;
}

int RuleKeywords::IgnoreCase(const std::vector<std::string>& list, std::string_view word) {
    std::string lowered = Lower(word);
    for (size_t i = 0; i < list.size(); ++i)
        if (Lower(list[i]) == lowered) return static_cast<int>(i);
    return 0;
}

std::string RuleKeywords::Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative char values,
    // which bytes above 127 can be.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string RuleKeywords::Number(float value) {
    char buffer[32];
    // %g keeps six significant digits, so 1234567 is shown as 1.23457e+06.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

} // namespace game

#pragma once
// Keyword lists of the rule language: a value is the index of its keyword in its list.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class RuleKeywords {
public:
    // Index of `word` in `list` compared exactly; 0 (the "none" keyword) when absent.
    static int Exact(const std::vector<std::string>& list, std::string_view word);
    // The same, with both sides compared without regard to ASCII case.
    static int IgnoreCase(const std::vector<std::string>& list, std::string_view word);
    static std::string Lower(std::string_view text);
    // A number as the log shows it: "1.5", "0.25", "100".
    static std::string Number(float value);
};

} // namespace game

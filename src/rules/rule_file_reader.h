#pragma once
// Reads a gameplay rules file: every `rule` element at any depth, in document order, with
// its actions, else-actions and conditions.
#include "rules/rule.h"
#include "rules/rule_read_error.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

struct RuleFileResult {
    bool parsed = false;
    // Set when a rule's number did not read: that rule and the rest of the file were skipped.
    std::optional<RuleReadError> error;
    // "path:line" of the element that failed, or of the parse error.
    std::string where;
    int rulesRead = 0;
};

class RuleFileReader {
public:
    // Hands each rule to `take` as it is built. A text that is not XML yields no rules and
    // logs "In: <path> error"; a number that does not read stops the file at its rule. A
    // number out of a float's range is reported and reads as not given; the file goes on.
    static RuleFileResult Read(std::string text, const std::string& path,
                               const std::function<void(Rule)>& take);
};

} // namespace game

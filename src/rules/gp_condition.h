#pragma once
// A condition of a rule: its type, its parameters in attribute-number order and whether
// its result is negated.
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace game {

class GPCondition {
public:
    enum class ConditionType { CN_None, CN_InSlot, CN_InRepo, CN_Collected, CN_IsFlag };
    static const std::vector<std::string> conditionTextCodes;

    ConditionType type = ConditionType::CN_None;
    std::vector<std::string> param;
    bool invers = false;
    // Where the rule file writes the condition (0 when it was not read from one).
    int line = 0;

    GPCondition() = default;
    explicit GPCondition(pugi::xml_node conditionNode);

    // Inventory conditions are false in a scene without an inventory, inverse or not.
    bool Check() const;
    // How many parameters the type needs (objInSlot 2, objInRepo 1, others 0).
    int RequiredParams() const;
    // Whether the parameters the type needs are all there.
    bool HasRequiredParams() const;
    std::string Description() const;

private:
    bool CheckValue() const;
    bool CheckFlags() const;
};

} // namespace game

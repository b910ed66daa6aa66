/*
 * Reads a condition of a rule and evaluates it against the scene's inventory or the dispatcher's
 * flags. The constructor collects the type, the parameters and the inverse mark. Check first rules
 * out a missing inventory and missing parameters, then lets CheckValue compute the result, and
 * applies the inverse mark last.
 */
#include "rules/gp_condition.h"

#include "rules/game_play_manager.h"
#include "rules/rule_inventory.h"
#include "rules/rule_keywords.h"
#include "rules/rules_log.h"

namespace game {

// Positions match ConditionType, since the constructor casts the index found here.
const std::vector<std::string> GPCondition::conditionTextCodes = {"none", "objInSlot", "objInRepo",
                                                                  "collected", "isFlag"};

namespace {
constexpr int kMaxParams = 100;
}

GPCondition::GPCondition(pugi::xml_node conditionNode) {
    type = static_cast<ConditionType>(
        RuleKeywords::IgnoreCase(conditionTextCodes, conditionNode.attribute("type").value()));
    // Goes up by number and closes gaps: param1 and param3 alone become param[0] and param[1]. For
    // the same number, "param" wins over "p". Numbers above 100 are not read.
    for (int n = 1; n <= kMaxParams; ++n) {
        std::string number = std::to_string(n);
        auto attr = conditionNode.attribute(("param" + number).c_str());
        if (!attr) attr = conditionNode.attribute(("p" + number).c_str());
        if (attr) param.emplace_back(attr.value());
    }
    invers = RuleKeywords::Lower(conditionNode.attribute("inverse").value()) == "yes";
}

int GPCondition::RequiredParams() const {
    if (type == ConditionType::CN_InSlot) return 2;
    if (type == ConditionType::CN_InRepo) return 1;
    return 0;
}

bool GPCondition::HasRequiredParams() const {
    return static_cast<int>(param.size()) >= RequiredParams();
}

bool GPCondition::Check() const {
    bool needsInventory = type == ConditionType::CN_InSlot || type == ConditionType::CN_InRepo ||
                          type == ConditionType::CN_Collected;
    // Returns before the inverse mark is applied, as does the parameter check below, so "inverse"
    // cannot turn either failure into true.
    if (needsInventory && RuleInventory::Find() == nullptr) return false;
    if (!HasRequiredParams()) {
        // Content gave too few names: the rule goes to its else branch rather than guessing.
        RulesLog::Error("GPCondition: " + conditionTextCodes[static_cast<int>(type)] + " needs " +
                        std::to_string(RequiredParams()) + " parameters, has " +
                        std::to_string(param.size()));
        return false;
    }
    bool value = CheckValue();
    return invers ? !value : value;
}

bool GPCondition::CheckValue() const {
    switch (type) {
    case ConditionType::CN_InSlot:
        // The first parameter is the object, the second the slot. Check has already made sure of
        // the inventory and of both parameters, so CheckValue must be called only through it.
        return param[0] == RuleInventory::Find()->GetObjectInSlotName(param[1]);
    case ConditionType::CN_InRepo:
        return RuleInventory::Find()->IsObjectInRepo(param[0]);
    case ConditionType::CN_Collected:
        return true;
    case ConditionType::CN_IsFlag:
        return CheckFlags();
    case ConditionType::CN_None:
        break;
    }
    return true;
}

// Each named flag must be set; empty names are skipped, and with no names the result is true. With
// a set and b cleared the result is false, so an inverse condition on a and b holds.
bool GPCondition::CheckFlags() const {
    GamePlayManager* manager = GamePlayManager::Instance.Get();
    for (const auto& flag : param) {
        if (flag.empty()) continue;
        if (!manager || !manager->isFlag(flag)) return false;
    }
    return true;
}

std::string GPCondition::Description() const {
    std::string out = "GPCondition ";
    if (invers) out += "NOT ";
    out += "\"" + conditionTextCodes[static_cast<int>(type)] + "\"";
    for (const auto& p : param)
        if (!p.empty()) out += ", param: \"" + p + "\"";
    return out;
}

} // namespace game

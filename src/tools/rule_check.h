#pragma once
// The rules of each location (Images/<folder>/gameplay) and the global ones
// (Images/Map/gameplay), read by the game's rule reader: a location's rule must be for its
// scene, and what rules name must be there: the objects their events, actions and
// conditions act on, the words they show, the sounds they play, the rules they run and the
// locations they lock.
#include "rules/rule.h"
#include "tools/check_context.h"

#include <set>

namespace game {

class RuleCheck {
public:
    static void Run(const CheckContext& context);

private:
    struct RuleFile {
        std::string file;     // "Resources/Images/Kitchen/gameplay.xml"
        std::string location; // empty for the global rules
        std::vector<Rule> rules;
        const std::set<std::string>* ruleNames = nullptr; // of every rule file: runrule may run any
    };
    static bool Read(const CheckContext& c, const std::string& resourcePath, RuleFile& out);
    static void CheckRule(const CheckContext& c, const RuleFile& file, const Rule& rule);
    static void CheckAction(const CheckContext& c, const RuleFile& file, const GPAction& action,
                            const SceneFacts* scene);
    static void CheckConditions(const CheckContext& c, const RuleFile& file, const Rule& rule,
                                const SceneFacts* scene);
};

} // namespace game

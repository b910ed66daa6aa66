/*
 * Turns the text of a rules file into Rule objects and passes them one at a time to the caller.
 * Read parses the XML, then for each rule element adds the actions first, because they alone can
 * stop the file, then the conditions. After that come checks that only write to the log, and last
 * the rule is moved out to the callback. Rules handed over before a failure stay handed over.
 */
#include "rules/rule_file_reader.h"

#include "engine/io/xml.h"
#include "rules/rule_keywords.h"
#include "rules/rules_log.h"

namespace game {

namespace {
// A word that is in no keyword list reads as "none"; the author is told where it is.
void WarnUnknown(const engine::xml::Document& doc, pugi::xml_node node, const char* attribute,
                 const std::vector<std::string>& list, bool lowerFirst, bool ignoreCase,
                 const char* consequence) {
    auto attr = node.attribute(attribute);
    if (!attr) return;
    std::string word = lowerFirst ? RuleKeywords::Lower(attr.value()) : std::string(attr.value());
    // Index 0 means both "not in the list" and the first keyword, so the word itself has to be
    // looked at: "None" passes silently, while a misspelt word gets the warning.
    int index = ignoreCase ? RuleKeywords::IgnoreCase(list, word) : RuleKeywords::Exact(list, word);
    if (index != 0 || RuleKeywords::Lower(word) == "none") return;
    RulesLog::Warning(doc.Where(node) + ": unknown " + node.name() + " " + attribute + " \"" + attr.value() +
                      "\"; " + consequence);
}

void WarnUnknownKeywords(const engine::xml::Document& doc, pugi::xml_node ruleNode, const Rule& rule) {
    // The rule already holds its event, so ET_None beside a written attribute other than "none"
    // means the word was not recognised. A rule without the attribute stays silent.
    if (rule.eventType == Rule::EventType::ET_None && ruleNode.attribute("event") &&
        std::string_view(ruleNode.attribute("event").value()) != "none")
        RulesLog::Warning(doc.Where(ruleNode) + ": unknown rule event \"" +
                          ruleNode.attribute("event").value() + "\"; the rule never runs");
    for (const char* tag : {"action", "elseaction", "else"})
        for (auto node : engine::xml::ElementsByTag(ruleNode, tag)) {
            // Action and sound words are lowered and then compared exactly, so the entries of
            // these two lists must be lower case to match. Condition words below are compared with
            // both sides lowered.
            WarnUnknown(doc, node, "type", GPAction::actsTextCodes, true, false, "the action does nothing");
            WarnUnknown(doc, node, "sound", GPAction::soundsTextCodes, true, false, "read as none");
        }
    for (auto node : engine::xml::ElementsByTag(ruleNode, "condition"))
        WarnUnknown(doc, node, "type", GPCondition::conditionTextCodes, false, true,
                    "the condition is always true");
}

// Content that names too few objects for an inventory condition is told where it is.
void WarnShortConditions(const engine::xml::Document& doc, pugi::xml_node ruleNode) {
    for (auto node : engine::xml::ElementsByTag(ruleNode, "condition")) {
        // A separate condition is built from the element just to count its parameters; the rule's
        // own conditions are not touched.
        GPCondition condition(node);
        if (condition.HasRequiredParams()) continue;
        // The type's enum value serves as the index, so the enum and the text list must keep the
        // same order.
        RulesLog::ContentError(doc.Where(node) + ": condition " +
                               GPCondition::conditionTextCodes[static_cast<int>(condition.type)] + " needs " +
                               std::to_string(condition.RequiredParams()) + " parameters, has " +
                               std::to_string(condition.param.size()) + "; it will read as false");
    }
}

bool AddActions(const engine::xml::Document& doc, Rule& parsingRule, pugi::xml_node ruleNode,
                RuleReadError& error, std::vector<RuleReadError>& outOfRange) {
    auto actionNodes = engine::xml::ElementsByTag(ruleNode, "action");
    RulesLog::Info("actionsRules count = " + std::to_string(actionNodes.size()));
    for (auto node : actionNodes) {
        if (!parsingRule.AddAction(node, &error, &outOfRange)) return false;
        // The list is null until its first element is added, so back() may be reached only after
        // AddAction has succeeded.
        parsingRule.actions->back().line = doc.LineOf(node);
    }
    // All elseaction elements are added before the first else element. A rule that writes else and
    // then elseaction therefore keeps them in the opposite order.
    for (const char* tag : {"elseaction", "else"})
        for (auto node : engine::xml::ElementsByTag(ruleNode, tag)) {
            if (!parsingRule.AddElseAction(node, &error, &outOfRange)) return false;
            parsingRule.elseActions->back().line = doc.LineOf(node);
        }
    return true;
}
} // namespace

RuleFileResult RuleFileReader::Read(std::string text, const std::string& path,
                                    const std::function<void(Rule)>& take) {
    RuleFileResult result;
    engine::xml::Document doc;
    // On a parse failure parsed stays false and error stays empty; a number that does not read
    // leaves parsed true and sets error. This is how a caller tells the two apart.
    if (!doc.Parse(std::move(text), path)) {
        RulesLog::Error("In: " + path + " error");
        result.where = path + ":" + std::to_string(doc.errorLine());
        RulesLog::ContentError(result.where + ": " + doc.error());
        return result;
    }
    result.parsed = true;
    for (auto ruleNode : engine::xml::ElementsByTag(doc.doc().root(), "rule")) {
        Rule parsingRule(ruleNode);
        parsingRule.where = doc.Where(ruleNode);
        parsingRule.line = doc.LineOf(ruleNode);
        RuleReadError error;
        std::vector<RuleReadError> outOfRange;
        const bool read = AddActions(doc, parsingRule, ruleNode, error, outOfRange);
        // Reported before the failure is looked at, so out-of-range numbers met earlier in a rule
        // that then fails still reach the log.
        for (const auto& number : outOfRange)
            RulesLog::ContentError(doc.Where(number.node) + ": " + number.Message());
        // The failing rule is neither handed over nor counted: when the third rule has the bad
        // number, rulesRead is 2.
        if (!read) {
            result.error = error;
            result.where = doc.Where(error.node);
            RulesLog::ContentError(result.where + ": " + error.Message() +
                                   "; the rules from here to the end of " + path + " are not read");
            return result;
        }
        for (auto node : engine::xml::ElementsByTag(ruleNode, "condition")) {
            parsingRule.AddCondition(node);
            parsingRule.conditions->back().line = doc.LineOf(node);
        }
        WarnShortConditions(doc, ruleNode);
        WarnUnknownKeywords(doc, ruleNode, parsingRule);
        // Must come before the move below, which gives the rule's contents away.
        RulesLog::Info(parsingRule.Description());
        take(std::move(parsingRule));
        ++result.rulesRead;
    }
    return result;
}

} // namespace game

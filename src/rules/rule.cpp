/*
 * Builds a rule from its XML element, decides whether it answers an event and starts its actions.
 * The element's attributes are read by the constructor; conditions, actions and else actions are
 * added one by one afterwards. CheckStrictEvent and CheckSoftEvent are two levels of matching,
 * both bound to the route step. RunEvent then lets the conditions choose between the two action
 * lists and hands copies of the chosen actions to the dispatcher, returning an answer for the
 * raiser of the event.
 */
#include "rules/rule.h"

#include "rules/game_play_manager.h"
#include "rules/gp_act.h"
#include "rules/rule_keywords.h"
#include "rules/rule_route.h"
#include "rules/rules_log.h"

namespace game {

// A keyword's position is its EventType value, because EventFromKeyword casts the index, so the
// order must stay that of the enum.
const std::vector<std::string> Rule::eventsTextCodes = {"none",
                                                        "didSceneLoad",
                                                        "isSceneCompleted",
                                                        "tapped",
                                                        "foundWillOut",
                                                        "foundDidOut",
                                                        "didPlay",
                                                        "willSwitchOn",
                                                        "willSwitchOff",
                                                        "didSwitchOn",
                                                        "didSwitchOff",
                                                        "didFindLastItem",
                                                        "didPlugIntoSlot",
                                                        "didUnplugFromSlot",
                                                        "callRule",
                                                        "didPutOnPlace",
                                                        "didLastHashPutOnPlace",
                                                        "didScriptFinished",
                                                        "didSceneCompleted"};

namespace {
// Older rule files spell the event with a Cyrillic "с" (U+0441) near its end.
constexpr std::string_view kCyrillicLastHash = "didLastHashPutOnPla\xD1\x81"
                                               "e";

std::optional<std::string> OptionalAttr(pugi::xml_node node, const char* attributeName) {
    auto attr = node.attribute(attributeName);
    if (!attr) return std::nullopt;
    return std::string(attr.value());
}

bool NonEmpty(const std::optional<std::string>& s) {
    return s && !s->empty();
}
} // namespace

Rule::EventType Rule::EventFromKeyword(std::string_view keyword) {
    // Both replacements come before the lookup, as neither "found" nor the Cyrillic spelling is in
    // the table.
    if (keyword == "found") keyword = "foundDidOut";
    if (keyword == kCyrillicLastHash) keyword = "didLastHashPutOnPlace";
    return static_cast<EventType>(RuleKeywords::Exact(eventsTextCodes, keyword));
}

Rule::Rule(pugi::xml_node ruleNode) {
    eventType = EventFromKeyword(ruleNode.attribute("event").value());
    name = OptionalAttr(ruleNode, "name");
    itemId = OptionalAttr(ruleNode, "item");
    sceneId = OptionalAttr(ruleNode, "scene");
    routeStep = OptionalAttr(ruleNode, "routeStep");
    // Compared as written, so "Yes" does not count here, unlike the "marked" attribute of an
    // action.
    cancelStd = std::string_view(ruleNode.attribute("cancelstd").value()) == "yes";
    retBool = std::string_view(ruleNode.attribute("retbool").value()) == "yes";
}

bool Rule::AddAction(pugi::xml_node actionNode, RuleReadError* error,
                     std::vector<RuleReadError>* outOfRange) {
    auto action = GPAction::FromNode(actionNode, error, outOfRange);
    // A failed read returns before the list is created or changed, so the rule keeps the actions
    // it already had.
    if (!action) return false;
    // The list exists only once an action was added; ChooseActions passes a missing list on as
    // nullopt, and RunEvent then starts nothing.
    if (!actions) actions.emplace();
    actions->push_back(std::move(*action));
    return true;
}

bool Rule::AddElseAction(pugi::xml_node actionNode, RuleReadError* error,
                         std::vector<RuleReadError>* outOfRange) {
    auto action = GPAction::FromNode(actionNode, error, outOfRange);
    if (!action) return false;
    if (!elseActions) elseActions.emplace();
    elseActions->push_back(std::move(*action));
    return true;
}

void Rule::AddCondition(pugi::xml_node conditionNode) {
    if (!conditions) conditions.emplace();
    conditions->emplace_back(conditionNode);
}

bool Rule::RouteStepAllows() const {
    // A missing or empty route step lets the rule run at any step.
    return !NonEmpty(routeStep) || *routeStep == RuleRoute::CurrentStep();
}

bool Rule::SceneAllows(const std::string& scene) const {
    // A missing or empty scene makes the rule fit every scene.
    return !NonEmpty(sceneId) || *sceneId == scene;
}

bool Rule::CheckStrictEvent(EventType eventName, const std::string& actorId, const std::string& scene) const {
    if (!RouteStepAllows()) return false;
    // For callRule, actorId carries the name of the rule to run, and the rule's own event type
    // plays no part. The rule must name the scene itself; one without a scene is not found this
    // way.
    if (eventName == EventType::ET_callRule) return name && *name == actorId && sceneId && *sceneId == scene;
    if (eventName != eventType) return false;
    // An event with an actor needs a rule that names that same item. An event without an actor
    // passes here, even if the rule names an item.
    if (!actorId.empty() && !(itemId && *itemId == actorId)) return false;
    return SceneAllows(scene);
}

bool Rule::CheckSoftEvent(EventType eventName, const std::string& actorId, const std::string& scene) const {
    if (!RouteStepAllows()) return false;
    if (eventName != eventType) return false;
    // Unlike the strict check, a rule without an item takes any actor: for a tap on "door", a
    // tapped rule with no item fails the strict check but passes this one. A rule for another item
    // fails both.
    if (!actorId.empty() && NonEmpty(itemId) && *itemId != actorId) return false;
    return SceneAllows(scene);
}

// The conditions are joined by AND: the first false one selects the else actions and the rest are
// not evaluated. The result refers to a member, so it is valid only as long as the rule.
const std::optional<std::vector<GPAction>>& Rule::ChooseActions() const {
    if (!conditions) return actions;
    for (const auto& condition : *conditions) {
        if (!condition.Check()) {
            RulesLog::Info("Condition is FALSE, switch to 'else' block\n" + condition.Description());
            return elseActions;
        }
        RulesLog::Info("Condition is OK\n" + condition.Description());
    }
    return actions;
}

bool Rule::RunEvent(EventType eventTypeName, const std::string& actorId, const std::string& scene,
                    engine::GameObject* actor) const {
    RulesLog::Info(Description());
    const auto& chosen = ChooseActions();
    // Settled before any action starts, since a reload may destroy this rule; from the loop on,
    // only locals and arguments are used. The answer does not depend on which list was chosen.
    bool answer = eventTypeName == EventType::ET_isSceneCompleted ? retBool : cancelStd;
    if (!chosen) return answer;
    // A copy: an action may reload the rules that own this list before the loop ends.
    std::vector<GPAction> toStart = *chosen;
    for (const auto& action : toStart) {
        GPAct act(action, actorId, actor);
        // Looked up again for each action, so the loop does not hold on to a dispatcher that an
        // earlier action may have removed.
        if (GamePlayManager* manager = GamePlayManager::Instance.Get())
            manager->DoAction(std::move(act), scene);
    }
    return answer;
}

std::string Rule::EventDescription(int value) {
    // Guards the table against a value outside it, so that logging a rule cannot read past the
    // end.
    if (value < 0 || value >= static_cast<int>(eventsTextCodes.size())) return "<no event name>";
    return eventsTextCodes[value];
}

std::string Rule::Description() const {
    std::string out = "Rule for event type: \"" + EventDescription(eventType) + "\"\n";
    if (name) out += "\t name: " + *name + "\n";
    if (itemId) out += "\t item: " + *itemId + "\n";
    if (sceneId) out += "\t scene: " + *sceneId + "\n";
    if (routeStep) out += "\t route step: " + *routeStep + "\n";
    if (cancelStd) out += "\t +cancel standart processing\n";
    // Lists that were never created print no heading, so the log tells which blocks the rule has.
    if (conditions) {
        out += " ----- Conditions -----\n";
        for (const auto& c : *conditions)
            out += c.Description();
        out += " -------------------\n";
    }
    if (actions) {
        out += " ----- Actions -----\n";
        for (const auto& a : *actions)
            out += a.Description() + "\n";
        out += " -------------------\n";
    }
    if (elseActions) {
        out += " ----- Else Actions -----\n";
        for (const auto& a : *elseActions)
            out += a.Description() + "\n";
        out += " -------------------\n";
    }
    return out;
}

} // namespace game

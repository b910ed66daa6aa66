#pragma once
// A rule: when an event happens (optionally to one actor, in one scene, at one step of the
// route), check the conditions, then start the actions, or else the else-actions.
#include "rules/gp_action.h"
#include "rules/gp_condition.h"
#include "rules/rule_read_error.h"

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class Rule {
public:
    enum class EventType {
        ET_None,
        ET_didSceneLoad,
        ET_isSceneCompleted,
        ET_tapped,
        ET_foundWillOut,
        ET_foundDidOut,
        ET_didPlay,
        ET_willSwitchOn,
        ET_willSwitchOff,
        ET_didSwitchOn,
        ET_didSwitchOff,
        ET_didFindLastItem,
        ET_didPlugIntoSlot,
        ET_didUnplugFromSlot,
        ET_callRule,
        ET_didPutOnPlace,
        ET_didLastHashPutOnPlace,
        ET_didScriptFinished,
        ET_didSceneCompleted,
    };
    static const std::vector<std::string> eventsTextCodes;

    EventType eventType = EventType::ET_None;
    std::optional<std::string> name;
    std::optional<std::string> itemId;
    std::optional<std::string> sceneId;
    std::optional<std::string> routeStep;
    // Each stays empty (null) until its first element is added.
    std::optional<std::vector<GPAction>> actions;
    std::optional<std::vector<GPAction>> elseActions;
    std::optional<std::vector<GPCondition>> conditions;
    bool cancelStd = false;
    bool retBool = false;
    // "path:line" of the rule's element, for messages; empty for a rule made in code.
    std::string where;
    // Where the rule file writes the rule (0 when it was not read from one).
    int line = 0;

    Rule() = default;
    explicit Rule(pugi::xml_node ruleNode);

    // False, with `error` filled in, when a number attribute of the element does not read;
    // numbers out of a float's range read as not given and are added to `outOfRange`.
    bool AddAction(pugi::xml_node actionNode, RuleReadError* error,
                   std::vector<RuleReadError>* outOfRange = nullptr);
    bool AddElseAction(pugi::xml_node actionNode, RuleReadError* error,
                       std::vector<RuleReadError>* outOfRange = nullptr);
    void AddCondition(pugi::xml_node conditionNode);

    bool CheckStrictEvent(EventType eventName, const std::string& actorId, const std::string& sceneId) const;
    bool CheckSoftEvent(EventType eventName, const std::string& actorId, const std::string& sceneId) const;
    // Starts the chosen actions through the dispatcher; answers retBool for isSceneCompleted,
    // cancelStd for every other event, whatever the conditions said. `actor` is the actor's
    // object when the raiser holds it (null: actions find it by name).
    bool RunEvent(EventType eventTypeName, const std::string& actorId, const std::string& sceneId,
                  engine::GameObject* actor = nullptr) const;

    // The keyword of an event value; "<no event name>" outside the list.
    static std::string EventDescription(int value);
    static std::string EventDescription(EventType value) { return EventDescription(static_cast<int>(value)); }
    // The event an attribute value names, with the aliases content has always used.
    static EventType EventFromKeyword(std::string_view keyword);
    std::string Description() const;

private:
    bool RouteStepAllows() const;
    bool SceneAllows(const std::string& sceneId) const;
    const std::optional<std::vector<GPAction>>& ChooseActions() const;
};

} // namespace game

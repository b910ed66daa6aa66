/*
 * Turns an action element of a rule file into a GPAction and describes one for the log. FromNode
 * looks up the type and sound keywords, copies the texts and hands the number attributes to
 * ReadNumbers. Attributes that are absent leave the defaults of the members in place. A number
 * that does not parse rejects the whole action, while one too large for a float is only reported.
 */
#include "rules/gp_action.h"

#include "engine/io/xml.h"
#include "rules/rule_keywords.h"

#include <cmath>
#include <limits>
#include <utility>

namespace game {

// The position of a code is its ActType value: "hide" is at 3, as is AT_Hide. FromNode and Keyword
// cast between the two, so both lists must change together. Codes are written in lower case
// because FromNode lowers the attribute before the search.
const std::vector<std::string> GPAction::actsTextCodes = {
    "none",           "completed",     "checkcompleted",    "hide",
    "show",           "switchon",      "switchoff",         "start",
    "stop",           "activate",      "deactivate",        "sethint",
    "clearhint",      "setextrahint",  "clearextrahint",    "removeitem",
    "repouncollect",  "torepo",        "repoclear",         "moveby",
    "rotate",         "opentarget",    "setflag",           "setpersistentflag",
    "clearflag",      "initialzoom",   "zoomrect",          "zoomout",
    "zoomtoobject",   "runrule",       "playsoundfile",     "playbacksound",
    "scrolltoitem",   "scrolltopoint", "opacity",           "stopscenetimer",
    "modifyemitter",  "scriptingmode", "exitscriptingmode", "locklocation",
    "unlocklocation", "messageonmap",  "repouncollectall"};

// Follows the order of SoundType in the same way, for the casts in FromNode and Description.
const std::vector<std::string> GPAction::soundsTextCodes = {"none", "missed", "error", "found", "completed"};

GPAction::GPAction(ActType t, std::optional<std::string> actId, SoundType s, float dl)
    : type(t), actorId(std::move(actId)), sound(s), delay(dl), actDuration(defaultDuration) {}

namespace {
std::optional<std::string> OptionalAttr(pugi::xml_node node, const char* name) {
    auto attr = node.attribute(name);
    // Absent and empty stay distinct here: nullopt for the first, an empty string for the second.
    if (!attr) return std::nullopt;
    return std::string(attr.value());
}

// Absent keeps the default; present must read as a number. One beyond what a float holds
// keeps the default too, and is told to the reader.
bool ReadNumber(pugi::xml_node node, const char* name, float& out, RuleReadError* error,
                std::vector<RuleReadError>* outOfRange) {
    auto attr = node.attribute(name);
    if (!attr) return true;
    auto value = engine::xml::ParseInvariantNumber(attr.value());
    if (!value) {
        // The error keeps the attribute name, its raw text and the node, so that the caller can
        // report them.
        if (error) *error = RuleReadError{name, attr.value(), node};
        return false;
    }
    // Tested before the cast, because converting a value outside the range of float is undefined.
    // For example, 1e39 leaves `out` as it was and reading goes on.
    if (std::fabs(*value) > std::numeric_limits<float>::max()) {
        if (outOfRange) outOfRange->push_back(RuleReadError{name, attr.value(), node, true});
        return true;
    }
    out = static_cast<float>(*value);
    return true;
}
} // namespace

std::optional<GPAction> GPAction::FromNode(pugi::xml_node actionNode, RuleReadError* error,
                                           std::vector<RuleReadError>* outOfRange) {
    GPAction action;
    action.type = static_cast<ActType>(
        RuleKeywords::Exact(actsTextCodes, RuleKeywords::Lower(actionNode.attribute("type").value())));
    action.sound = static_cast<SoundType>(
        RuleKeywords::Exact(soundsTextCodes, RuleKeywords::Lower(actionNode.attribute("sound").value())));
    action.actorId = OptionalAttr(actionNode, "actor");
    action.file = actionNode.attribute("file").value();
    action.peKey = actionNode.attribute("key").value();
    action.message = actionNode.attribute("message").value();
    // Only "yes", in any letter case, marks the action; other text or no attribute leaves it
    // unmarked.
    action.marked = RuleKeywords::Lower(actionNode.attribute("marked").value()) == "yes";
    if (!action.ReadNumbers(actionNode, error, outOfRange)) return std::nullopt;
    return action;
}

bool GPAction::ReadNumbers(pugi::xml_node node, RuleReadError* error,
                           std::vector<RuleReadError>* outOfRange) {
    // Pairs each attribute with the member it fills; a new number attribute needs only a new entry
    // here.
    const std::pair<const char*, float*> numbers[] = {
        {"delay", &delay}, {"duration", &actDuration}, {"x", &x},
        {"y", &y},         {"width", &width},          {"height", &height},
        {"angle", &angle}, {"alpha", &alpha},          {"value", &peValue},
    };
    for (auto [name, field] : numbers)
        if (!ReadNumber(node, name, *field, error, outOfRange)) return false;
    return true;
}

std::string GPAction::Description() const {
    std::string out = "GPAction type: " + Keyword(type) + "\n";
    if (actorId) out += " actor: " + *actorId + "\n";
    if (sound != SoundType::ST_None) out += " sound: " + soundsTextCodes[static_cast<int>(sound)] + "\n";
    if (delay > 0) out += " after delay: " + RuleKeywords::Number(delay) + "\n";
    // Leaves out the -1 of a missing duration but prints a given 0.
    if (actDuration >= 0) out += " duration: " + RuleKeywords::Number(actDuration) + "\n";
    if (!peKey.empty()) out += "\t peKey: " + peKey + "\n";
    if (peValue != 0) out += "\t value: " + RuleKeywords::Number(peValue) + "\n";
    if (!message.empty()) out += "\t message: " + message + "\n";
    return out;
}

} // namespace game

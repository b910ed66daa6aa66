/*
 * Reads the rules files of the locations and the global one, then tests each rule and its actions
 * and conditions against the index. Reading is finished for all files before any rule is checked,
 * because a rule may run one from another file. The scene a rule is for is settled first and
 * handed down: without one, the tests for scene objects are skipped, while those for words,
 * sounds, rule names and locations still run.
 */
#include "tools/rule_check.h"

#include "app/audio_manager.h"
#include "engine/io/resources.h"
#include "rules/game_play_manager.h"
#include "rules/gp_act.h"
#include "rules/rule_file_reader.h"
#include "tools/content_paths.h"

namespace game {

namespace {
using Event = Rule::EventType;
using Act = GPAction::ActType;
using Condition = GPCondition::ConditionType;

// Events whose actor is an object of the scene.
bool ActorIsObject(Event event) {
    // For any other event the rule's item is not looked up among the scene's objects.
    return event == Event::ET_tapped || event == Event::ET_foundWillOut || event == Event::ET_foundDidOut ||
           event == Event::ET_didFindLastItem || event == Event::ET_didPlugIntoSlot ||
           event == Event::ET_didUnplugFromSlot || event == Event::ET_didPutOnPlace;
}

std::string SceneName(const SceneFacts* scene) {
    return scene ? scene->name : std::string();
}

// The level file's script entries a `start` can name when no object has the actor's name.
bool LevelHasScript(const CheckContext& c, const std::string& location, const std::string& actionId) {
    // A location without a level file has no script entries, so the caller goes on to report the
    // actor.
    const LevelFile* level = c.index.Level(location);
    if (!level) return false;
    for (auto item : level->FirstElement("items").children()) {
        // Either spelling of the attribute is accepted; actionId wins when both are written.
        std::string id = engine::xml::Attr(item, "actionId", engine::xml::Attr(item, "actionid"));
        if (id == actionId) return true;
    }
    return false;
}
} // namespace

void RuleCheck::Run(const CheckContext& c) {
    std::vector<RuleFile> files;
    for (const auto& location : c.index.Locations()) {
        const std::string folder = c.index.FolderOf(location);
        if (folder.empty()) continue;
        RuleFile file{"", location, {}};
        // A location without a rules file is passed over without a report.
        if (Read(c, "Images/" + folder + "/gameplay", file)) files.push_back(std::move(file));
    }
    // The empty location marks the file as global, which CheckRule uses to choose how the scene
    // attribute is read.
    RuleFile global{"", "", {}};
    if (Read(c, GamePlayManager::globalRulesPath, global)) files.push_back(std::move(global));
    std::set<std::string> ruleNames;
    for (auto& file : files) {
        for (const auto& rule : file.rules)
            if (rule.name) ruleNames.insert(*rule.name);
        // Each file points at the one shared set, so names added from later files are seen through
        // it too. The set is local to Run and must outlive the checks below.
        file.ruleNames = &ruleNames;
    }
    for (const auto& file : files)
        for (const auto& rule : file.rules)
            CheckRule(c, file, rule);
}

// Returns false, leaving the output untouched, when the text cannot be loaded. Otherwise the
// reader hands over the rules one at a time.
bool RuleCheck::Read(const CheckContext& c, const std::string& resourcePath, RuleFile& out) {
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) return false;
    out.file = ContentIndex::ResourceFile(resourcePath);
    RuleFileReader::Read(std::move(*text), resourcePath,
                         [&out](Rule rule) { out.rules.push_back(std::move(rule)); });
    // Taken straight after reading, so the reader's messages are reported under this file and not
    // the next one.
    c.report.TakeLog(c.capture, out.file);
    return true;
}

// A rule that its location would drop, or that names an unknown scene, is reported once and its
// contents are left unchecked.
void RuleCheck::CheckRule(const CheckContext& c, const RuleFile& file, const Rule& rule) {
    const CheckPlace place{file.file, rule.line};
    const std::string sceneId = rule.sceneId.value_or("");
    const SceneFacts* scene = nullptr;
    // In a location's file a missing scene attribute and an empty one differ: scene="" stands for
    // the file's own location, while leaving it out drops the rule.
    if (!file.location.empty()) {
        // The scene keeps only the rules of its own file that are for it.
        if (!rule.sceneId) {
            c.report.Error(place,
                           "the rule has no scene attribute, so the location drops it (write scene=\"\")");
            return;
        }
        if (!sceneId.empty() && sceneId != file.location) {
            c.report.Error(place, "the rule is for the scene \"" + sceneId +
                                      "\", but this is the rules file of \"" + file.location +
                                      "\", which drops it");
            return;
        }
        scene = c.index.Scene(file.location);
    } else if (!sceneId.empty()) {
        // A global rule with no scene, or an empty one, keeps a null scene and goes on: its
        // objects could be in any scene, so they are not looked up.
        scene = c.index.Scene(sceneId);
        if (!scene) {
            c.report.Error(place, "the rule is for the scene \"" + sceneId + "\", which is no scene of " +
                                      ContentIndex::buildFile);
            return;
        }
    }
    if (scene && ActorIsObject(rule.eventType) && rule.itemId && !rule.itemId->empty() &&
        !scene->HasObject(*rule.itemId))
        c.report.Error(place,
                       "the rule's item \"" + *rule.itemId + "\" is no object of the scene " + scene->name);
    // Both lists are optional; the first star follows the pointer, the second opens the optional.
    for (const auto* list : {&rule.actions, &rule.elseActions})
        if (*list)
            for (const auto& action : **list)
                CheckAction(c, file, action, scene);
    CheckConditions(c, file, rule, scene);
}

// The tests above the scene test need no scene and run for global rules too. Those after it apply
// to actions whose actor must be an object.
void RuleCheck::CheckAction(const CheckContext& c, const RuleFile& file, const GPAction& action,
                            const SceneFacts* scene) {
    const CheckPlace place{file.file, action.line};
    const std::string actor = action.actorId.value_or("");
    const std::string& keyword = GPAction::Keyword(action.type);
    // Reported once for each language file that lacks the word.
    if (action.type == Act::AT_SetHint && !actor.empty())
        for (const auto& language : c.index.FilesWithoutWord(actor))
            c.report.Error(place,
                           "sethint shows the word \"" + actor + "\", which " + language + " does not have");
    if ((action.type == Act::AT_PlaySoundFile || action.type == Act::AT_PlayBackSound) &&
        !ContentPaths::SoundExists(AudioManager::SoundResourcePath(action.file)))
        c.report.Error(place,
                       keyword + " plays \"" + action.file + "\", which is no sound under Resources/Sounds");
    // Reads the shared name set, so Run must have set the pointer before any action is checked.
    if (action.type == Act::AT_RunRule && !actor.empty() && !file.ruleNames->count(actor))
        c.report.Error(place, "runrule runs \"" + actor + "\", but no rule has that name");
    if ((action.type == Act::AT_LockLocation || action.type == Act::AT_UnlockLocation) &&
        !c.index.IsLocation(actor))
        c.report.Error(place, keyword + " names \"" + actor + "\", which is no location of the game map");
    // IsItemRequired tells whether this kind of action needs an object at all; other actors are
    // not object names and end here.
    if (!scene || actor.empty() || !GPAct(action, "").IsItemRequired() || scene->HasObject(actor)) return;
    // A start that names no object plays the script of the level file's entry of that id.
    if (action.type == Act::AT_Start && LevelHasScript(c, SceneName(scene), actor)) return;
    c.report.Error(place,
                   keyword + " acts on \"" + actor + "\", which is no object of the scene " + scene->name);
}

void RuleCheck::CheckConditions(const CheckContext& c, const RuleFile& file, const Rule& rule,
                                const SceneFacts* scene) {
    if (!scene || !rule.conditions) return;
    for (const auto& condition : *rule.conditions) {
        // How many leading parameters name objects: two for a slot condition, one for an inventory
        // condition, none for the rest. With CN_InRepo and three parameters, just param[0] is
        // looked up.
        size_t objects = condition.type == Condition::CN_InSlot   ? 2
                         : condition.type == Condition::CN_InRepo ? 1
                                                                  : 0;
        // Bounded by the list's length as well, so a condition written with too few parameters is
        // not read past its end.
        for (size_t i = 0; i < objects && i < condition.param.size(); ++i)
            if (!condition.param[i].empty() && !scene->HasObject(condition.param[i]))
                c.report.Error({file.file, condition.line},
                               "the condition " +
                                   GPCondition::conditionTextCodes[static_cast<int>(condition.type)] +
                                   " names \"" + condition.param[i] + "\", which is no object of the scene " +
                                   scene->name);
    }
}

} // namespace game

/*
 * Loads the rules, chooses the one that answers an event and starts actions as routines. Rules
 * live in two lists, global and scene, and loadingSceneName decides which of them a rule being
 * read goes to. RiseEvent looks for a rule on the current route step before one off the route, and
 * in the scene's list before the global one, then lets that rule run the event. Flags are kept in
 * memory, with PlayerPrefs behind them for the persistent ones.
 */
#include "rules/game_play_manager.h"

#include "app/help_functions.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"
#include "engine/io/resources.h"
#include "rules/rule_route.h"
#include "rules/rules_log.h"

namespace game {

engine::Ref<GamePlayManager> GamePlayManager::Instance;

void GamePlayManager::Describe(engine::Fields<GamePlayManager>&) {}

void GamePlayManager::Awake() {
    // A second manager leaves before it provides services or loads rules, so the first one stays
    // in charge.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    Instance = this;
    engine::ProvideService<SceneRules>(this, gameObject());
    engine::ProvideService<SceneCompletedService>(this, gameObject());
    rules.clear();
    sceneRules.clear();
    // This also resets loadingSceneName, without which the global rules loaded next would be filed
    // as scene rules.
    ClearSceneData();
    DoLoadRules(globalRulesPath);
}

void GamePlayManager::OnDestroy() {
    engine::WithdrawService<SceneRules>(this);
    engine::WithdrawService<SceneCompletedService>(this);
    // A duplicate that is being destroyed must not clear the reference to the manager in use.
    if (Instance.Get() == this) Instance.Reset();
}

// Loading ---------------------------------------------------------------------------------

RuleFileResult GamePlayManager::DoLoadRules(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    // An absent file gives an empty result and is not remembered as a failure; only a reading
    // error is. Rules already filed before an error stay in their list.
    if (!text) return {};
    auto result =
        RuleFileReader::Read(std::move(*text), path, [this](Rule rule) { FileRule(std::move(rule)); });
    if (result.error) lastLoadFailure_ = result;
    return result;
}

void GamePlayManager::FileRule(Rule rule) {
    if (!loadingSceneName || loadingSceneName->empty()) {
        rules.push_back(std::move(rule));
        return;
    }
    // A scene file holds rules for its own scene only; one without a scene attribute is dropped.
    if (!rule.sceneId || !(rule.sceneId->empty() || *rule.sceneId == *loadingSceneName)) return;
    // An empty scene attribute takes the loaded scene's name. While scene "A" loads, rules for ""
    // and "A" are kept and one for "B" is dropped.
    rule.sceneId = loadingSceneName;
    sceneRules.push_back(std::move(rule));
}

// True only when at least one scene rule was filed; an absent file or one with rules for other
// scenes gives false.
bool GamePlayManager::LoadRulesForScene(const std::string& sceneMapName, const std::string& sceneFolder) {
    ClearSceneData();
    lastLoadFailure_.reset();
    // Must follow ClearSceneData, which resets the name, and precede the load, which files by it.
    loadingSceneName = sceneMapName;
    DoLoadRules("Images/" + sceneFolder + "/gameplay");
    return !sceneRules.empty();
}

// No scene name is set here, so the rules are appended to the global list, which is not emptied
// first.
void GamePlayManager::LoadRules(const std::string& filePathGamePlayXML) {
    ClearSceneData();
    lastLoadFailure_.reset();
    DoLoadRules(filePathGamePlayXML);
}

// Pointers to scene rules handed out by the searches are invalid after this. Rules barred by
// MayRunRule may run again.
void GamePlayManager::ClearSceneData() {
    sceneRules.clear();
    loadingSceneName.reset();
    runawayRules_.clear();
}

// Choosing ----------------------------------------------------------------------------------

const Rule* GamePlayManager::Search(const std::vector<Rule>& list, bool onRoute, const std::string& step,
                                    Rule::EventType eventType, const std::string& actorId,
                                    const std::string& sceneId) {
    // On a route only rules of exactly this step qualify; off it only rules without a step do.
    auto eligible = [&](const Rule& r) {
        bool routed = r.routeStep && !r.routeStep->empty();
        return onRoute ? routed && *r.routeStep == step : !routed;
    };
    // The whole list is tried strictly before any soft match counts: a strict match in fourth
    // place beats a soft one in first.
    for (const auto& r : list)
        if (eligible(r) && r.CheckStrictEvent(eventType, actorId, sceneId)) return &r;
    for (const auto& r : list)
        if (eligible(r) && r.CheckSoftEvent(eventType, actorId, sceneId)) return &r;
    return nullptr;
}

const Rule* GamePlayManager::SearchAll(bool onRoute, const std::string& step, Rule::EventType eventType,
                                       const std::string& actorId, const std::string& sceneId) const {
    // Each list gets both passes in turn, so even a soft match among the scene rules beats a
    // strict one among the global rules.
    if (auto* r = Search(sceneRules, onRoute, step, eventType, actorId, sceneId)) return r;
    return Search(rules, onRoute, step, eventType, actorId, sceneId);
}

const Rule* GamePlayManager::FindRuleOnRoute(Rule::EventType eventType, const std::string& actorId,
                                             const std::string& sceneId) const {
    if (!RuleRoute::CheckOnRoute()) return nullptr;
    std::string step = RuleRoute::CurrentStep();
    if (step.empty()) return nullptr;
    return SearchAll(true, step, eventType, actorId, sceneId);
}

const Rule* GamePlayManager::FindRuleOffRoute(Rule::EventType eventType, const std::string& actorId,
                                              const std::string& sceneId) const {
    return SearchAll(false, "", eventType, actorId, sceneId);
}

// The route outranks the scene: a global rule on the current step is chosen over a scene rule off
// the route. The pointer leads into the rule lists, so it must not be kept across a load.
const Rule* GamePlayManager::FindRuleFor(Rule::EventType eventType, const std::string& actorId,
                                         const std::string& sceneId) const {
    if (auto* r = FindRuleOnRoute(eventType, actorId, sceneId)) return r;
    return FindRuleOffRoute(eventType, actorId, sceneId);
}

bool GamePlayManager::IsTapRuleFor(const std::string& actorId, const std::string& sceneId) const {
    return FindRuleFor(Rule::EventType::ET_tapped, actorId, sceneId) != nullptr;
}

std::vector<const Rule*> GamePlayManager::FindRulesAtScene(const std::string& sceneId) const {
    std::vector<const Rule*> out;
    // Every loaded scene rule is taken without comparing sceneId; global rules are added only when
    // they name that scene, not when they leave it out.
    for (const auto& r : sceneRules)
        out.push_back(&r);
    for (const auto& r : rules)
        if (r.sceneId && !r.sceneId->empty() && *r.sceneId == sceneId) out.push_back(&r);
    return out;
}

// Raising ------------------------------------------------------------------------------------

bool GamePlayManager::RiseEvent(Rule::EventType act, const engine::Scene& scene, const std::string& actorId,
                                engine::GameObject* actor) {
    return RiseEvent(act, scene.name(), actorId, actor);
}

// False when no rule answers the event; otherwise the result is the rule's own.
bool GamePlayManager::RiseEvent(Rule::EventType act, const std::string& scene, const std::string& actorId,
                                engine::GameObject* actor) {
    RulesLog::Info("event: " + Rule::EventDescription(act) + ", actor: " + actorId + "  处理场景完成的事件");
    const Rule* rule = FindRuleFor(act, actorId, scene);
    if (!rule) return false;
    if (RuleRoute::CheckOnRoute())
        RulesLog::Info("Routing: on route, step= " + RuleRoute::CurrentStep());
    else
        RulesLog::Info("Routing: out of route");
    RulesLog::Info("Rule found: " + rule->Description());
    return rule->RunEvent(act, actorId, scene, actor);
}

bool GamePlayManager::RiseSceneEvent(const std::string& eventKeyword, const std::string& sceneName) {
    return RiseEvent(Rule::EventFromKeyword(eventKeyword), sceneName, "");
}

void GamePlayManager::DoAction(GPAct act, const std::string& scene) {
    using T = GPAction::ActType;
    const engine::Scene& active = engine::SceneManager::Get().GetActiveScene();
    // Type and delay are copied out first because act is moved into the routine below.
    T type = act.targetAction.type;
    float delay = act.targetAction.delay;
    bool onMenu = HelpFunctions::IsMenu();
    bool repository = type == T::AT_RepoUncollect || type == T::AT_ToRepo || type == T::AT_RepoClear ||
                      type == T::AT_RepoUncollectAll;
    if (onMenu && type == T::AT_MessageOnMap) {
        // On the menu a map message starts whatever scene it was meant for, and its delay is
        // dropped.
        StartRoutine(ActionOnScene(std::move(act), 0));
    } else if (repository && active.name() != scene && delay < repositoryGrace) {
        // Repository actions may still start after their scene has been left, without delay, if
        // the delay was shorter than repositoryGrace. Other late actions end in the error below.
        StartRoutine(ActionOnScene(std::move(act), 0));
    } else if (active.name() == scene) {
        StartRoutine(ActionOnScene(std::move(act), std::max(delay, 0.0f)));
    } else {
        RulesLog::Error("ERROR:action for scene " + scene);
    }
}

bool GamePlayManager::MayRunRule(const std::string& name, const std::string& scene) {
    const Rule* rule = FindRuleFor(Rule::EventType::ET_callRule, name, scene);
    // With no rule to hold back the answer is yes; the event raised next will simply find none.
    if (!rule) return true;
    if (runawayRules_.contains(rule->where)) return false;
    // The limit itself still passes: if it were 3, counts 0 to 3 would be allowed and 4 refused.
    // The count covers all waiting runs of this manager, not those of one rule.
    if (waitingRuleRuns_ <= kMaxWaitingRuleRuns) return true;
    // The mark outlasts the drop in the count, so the rule stays barred and the error is logged
    // once, until the scene data is cleared.
    runawayRules_.insert(rule->where);
    RulesLog::ContentError((rule->where.empty() ? std::string("GamePlay") : rule->where) + ": rule \"" +
                           name + "\" is run by more than " + std::to_string(kMaxWaitingRuleRuns) +
                           " runrule actions at once (does it run itself more than once?); runrule no "
                           "longer runs it");
    return false;
}

GamePlayManager::WaitingRuleRun::WaitingRuleRun(GamePlayManager& manager, bool counts) {
    // Without counting, manager_ stays empty and the destructor subtracts nothing, which keeps
    // additions and subtractions paired.
    if (!counts) return;
    manager_ = &manager;
    ++manager.waitingRuleRuns_;
}

GamePlayManager::WaitingRuleRun::~WaitingRuleRun() {
    // The reference is checked because a waiting run can outlive its manager.
    if (GamePlayManager* manager = manager_.Get()) --manager->waitingRuleRuns_;
}

// Flags --------------------------------------------------------------------------------------

void GamePlayManager::SetFlag(const std::string& flagTag) {
    flags[flagTag] = "yes";
}

void GamePlayManager::SetPersistentFlag(const std::string& flagTag) {
    engine::PlayerPrefs::SetString(flagTag, "yes");
    engine::PlayerPrefs::Save();
}

void GamePlayManager::ClearFlag(const std::string& flagTag) {
    if (auto it = flags.find(flagTag); it != flags.end()) {
        // The entry stays, without a value, so isFlag answers no from memory and does not go on to
        // PlayerPrefs. A stored value of the same name is left as it is.
        it->second.reset();
        return;
    }
    // Nothing stored means nothing to clear, which spares a write and a save.
    if (engine::PlayerPrefs::GetString(flagTag, "").empty()) return;
    engine::PlayerPrefs::SetString(flagTag, "");
    engine::PlayerPrefs::Save();
}

bool GamePlayManager::isFlag(const std::string& flagTag) const {
    // An entry in memory decides alone, even an emptied one; PlayerPrefs is asked only about tags
    // that have no entry.
    if (auto it = flags.find(flagTag); it != flags.end()) return it->second.has_value();
    return engine::PlayerPrefs::GetString(flagTag, "") == "yes";
}

} // namespace game

#pragma once
// The rule dispatcher: holds the global rules and the current scene's rules, keeps the rule
// flags, picks the one rule that answers an event, runs it and starts its actions as
// routines on itself.
#include "app/scene_rules.h"
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "progress/scene_completed_service.h"
#include "rules/gp_act.h"
#include "rules/rule.h"
#include "rules/rule_file_reader.h"

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
class Scene;
template <class T> class Fields;
} // namespace engine

namespace game {

class GamePlayManager : public engine::Behaviour, public SceneRules, public SceneCompletedService {
public:
    static constexpr const char* globalRulesPath = "Images/Map/gameplay";
    // How long a repository action for another scene may wait and still run (at once).
    static constexpr float repositoryGrace = 2;

    static engine::Ref<GamePlayManager> Instance;

    std::vector<Rule> rules;
    std::vector<Rule> sceneRules;
    // A set flag maps to "yes", a cleared one to null; names are never removed.
    std::unordered_map<std::string, std::optional<std::string>> flags;
    std::optional<std::string> loadingSceneName;

    static void Describe(engine::Fields<GamePlayManager>& f);
    void Awake() override;
    void OnDestroy() override;

    // Raises `act` for `actorId` (empty for none); true when the raiser must skip its own
    // standard processing. The rule's actions have been started, not finished. A raiser that
    // holds the actor's object passes it too: the actions work on it, not on the first active
    // object of that name (the name still chooses the rule and names the actor in the log).
    bool RiseEvent(Rule::EventType act, const std::string& scene, const std::string& actorId,
                   engine::GameObject* actor = nullptr);
    bool RiseEvent(Rule::EventType act, const engine::Scene& scene, const std::string& actorId,
                   engine::GameObject* actor = nullptr);
    // The end of the level's didSceneCompleted (SceneCompletedService).
    void RaiseSceneCompleted(const std::string& sceneName) override {
        RiseEvent(Rule::EventType::ET_didSceneCompleted, sceneName, "");
    }

    // The one rule that handles the event, or null; valid until the rules are reloaded.
    const Rule* FindRuleFor(Rule::EventType eventType, const std::string& actorId,
                            const std::string& sceneId) const;
    const Rule* FindRuleOnRoute(Rule::EventType eventType, const std::string& actorId,
                                const std::string& sceneId) const;
    const Rule* FindRuleOffRoute(Rule::EventType eventType, const std::string& actorId,
                                 const std::string& sceneId) const;
    bool IsTapRuleFor(const std::string& actorId, const std::string& sceneId) const;
    // The scene rules, then the global rules written for that scene.
    std::vector<const Rule*> FindRulesAtScene(const std::string& sceneId) const;

    // Starts one action on the active scene, or drops it (logged) when it is for another scene.
    void DoAction(GPAct act, const std::string& scene);

    // More runrule actions than this waiting at once means a rule that runs itself more than
    // once a run: their number would double each time.
    static constexpr int kMaxWaitingRuleRuns = 256;
    // Whether a runrule may run the rule named `name` now. Past kMaxWaitingRuleRuns the
    // rule it calls is reported once, with its file and line, and runrule no longer runs it
    // until the rules are loaded again; the rest of the game goes on.
    bool MayRunRule(const std::string& name, const std::string& scene);
    int waitingRuleRuns() const { return waitingRuleRuns_; }

    void SetFlag(const std::string& flagTag);
    void SetPersistentFlag(const std::string& flagTag);
    void ClearFlag(const std::string& flagTag);
    // A name in the map hides the stored flag of the same name, even once cleared.
    bool isFlag(const std::string& flagTag) const;

    // Replaces the scene rules with "Images/<folder>/gameplay"; true when some were loaded.
    // A rule whose number does not read stops the file there: see lastLoadFailure().
    bool LoadRulesForScene(const std::string& sceneMapName, const std::string& sceneFolder) override;
    // RiseEvent of the event that keyword names, with no actor (the scene flow's didSceneLoad).
    bool RiseSceneEvent(const std::string& eventKeyword, const std::string& sceneName) override;
    // Clears the scene data and appends the file's rules to the global rules.
    void LoadRules(const std::string& filePathGamePlayXML);
    void ClearSceneData();
    // Reads one file and files its rules as global or scene rules; a missing file reads nothing.
    RuleFileResult DoLoadRules(const std::string& path);
    // The last load stopped by a broken rule (the creation's or a scene's); empty when none.
    const std::optional<RuleFileResult>& lastLoadFailure() const { return lastLoadFailure_; }

    // The action routines, run on this dispatcher.
    engine::Routine ActionOnScene(GPAct act, float delay);
    engine::Routine SetAlpha(engine::Ref<engine::GameObject> item, float alpha, float duration);
    engine::Routine ScaleTo(engine::Ref<engine::GameObject> item, float duration, engine::Rect rect);
    engine::Routine MoveBy(engine::Ref<engine::GameObject> actor, float dx, float dy, float duration);

private:
    void FileRule(Rule rule);
    static const Rule* Search(const std::vector<Rule>& list, bool onRoute, const std::string& step,
                              Rule::EventType eventType, const std::string& actorId,
                              const std::string& sceneId);
    const Rule* SearchAll(bool onRoute, const std::string& step, Rule::EventType eventType,
                          const std::string& actorId, const std::string& sceneId) const;
    void RunAction(const GPAct& act);

    // Counts one runrule action from its start until it has run or was dropped with the
    // dispatcher's routines.
    class WaitingRuleRun {
    public:
        WaitingRuleRun(GamePlayManager& manager, bool counts);
        ~WaitingRuleRun();
        WaitingRuleRun(const WaitingRuleRun&) = delete;
        WaitingRuleRun& operator=(const WaitingRuleRun&) = delete;

    private:
        engine::Ref<GamePlayManager> manager_;
    };

    std::optional<RuleFileResult> lastLoadFailure_;
    int waitingRuleRuns_ = 0;
    // The elements ("path:line") of rules runrule no longer runs.
    std::set<std::string> runawayRules_;
};

} // namespace game

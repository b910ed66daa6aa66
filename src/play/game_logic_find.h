#pragma once
// The find game of a hidden-object location: chooses which findable objects the player must
// find this time, fills the task panel with their words and refills it as words are struck,
// runs the score-multiplier window and the location's countdown, and blacks the screen out
// after rapid random taps on the background. The pairs and differences games derive from it.
#include "app/client_event_listener.h"
#include "app/play_logic_service.h"
#include "app/scene_game_logic.h"
#include "engine/base/math_types.h"
#include "engine/base/random.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "progress/level_game_service.h"
#include "rules/find_progress_service.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class PickItem;
class TextPanelWorker;

class GameLogicFind : public engine::Behaviour,
                      public IClientEventListener,
                      public FindLogicService,
                      public FindProgressService,
                      public SceneGameLogic,
                      public LevelGameService {
public:
    // The live find logic of the location; set when the component is created. The pairs and
    // differences games keep their own Instance and leave this one empty.
    static inline engine::Ref<GameLogicFind> Instance;
    // The location's logic of whichever kind: the find game's, else the pairs game's, else
    // the differences game's; null when the scene has none.
    static GameLogicFind* Live();

    // --- set in the scene; the code reads these lists and never fills them ---
    std::vector<engine::Ref<engine::GameObject>> allActiveItems;
    std::vector<engine::Ref<engine::GameObject>> firstElements;
    std::vector<engine::Ref<engine::GameObject>> secondElements;
    std::vector<engine::Ref<engine::GameObject>> thirdElements;
    std::vector<engine::Ref<engine::GameObject>> fourthElements;
    std::vector<engine::Ref<engine::GameObject>> needItems;
    std::vector<engine::Ref<engine::GameObject>> routeItems;
    // Each entry names objects ("a,b,c", no spaces) of which at most one stays in play.
    std::vector<std::string> exclusiveGroup;
    std::vector<engine::Ref<engine::GameObject>> activatedItems;
    bool initOnStart = false;
    bool isFindImage = false;
    engine::Ref<engine::GameObject> TextPanel;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> multi;
    engine::Ref<engine::Image> timerBar;
    engine::Ref<engine::Text> scope;
    engine::Ref<engine::GameObject> black;
    engine::Ref<engine::GameObject> canvas;
    float maxTimeClick = 15;
    float maxCountBlack = 3;
    int maxCountPress = 3;
    float timeScore = 5;
    bool drawInactive = true;
    // Objects still to find; replaced when the list is built.
    int selectedItemsCount = 10;

    // --- run-time state ---
    std::vector<engine::Ref<engine::GameObject>> selectedItems; // chosen, waiting for panel room
    std::vector<engine::Ref<engine::GameObject>> activeItems;   // word on the panel, tappable
    std::vector<engine::Ref<engine::GameObject>> currentRouteItems;
    std::vector<std::string> playedItemsNames; // sprite names of the chosen objects
    int itemsToFind = 0;

    bool logicInitialized = false;
    bool cancelStandardLogic = false;
    bool ignoreClickCounting = false;
    bool pauseScoreTimer = false;
    bool isStartTimer = false;
    bool isTimer = false;
    bool stopTimer = false;
    bool isPrescriptEnds = true;
    bool isNullItems = false;
    bool isEndGame = false;
    bool isPanorama = false;

    float countClick = 0.8f;
    float timeScoreFull = 5;
    float timeSpend = 0;
    int time = 0;
    int min = 0;
    float sec = 0;

    int countPress = 0;
    float timeClick = 0;
    float countBlack = 0;
    int countBlackScreen = 0;

    int keepPreviewHintCount = 0;
    engine::Ref<engine::GameObject> m_objTimerEndPanel;

    static void Describe(engine::Fields<GameLogicFind>& f);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- the overridable steps, in this order in the variants ---
    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;
    virtual void CreateSelectedItemsList();
    virtual void DeactivateItem(engine::GameObject* item);
    virtual void AddRandomItemsToSelectedItems(int maxItems);

    // Builds the play; a second call only re-arranges the task panel.
    void InitGameLogic();
    // Puts one more object into play (a rule's activate).
    void AddItemToTextPanel(engine::GameObject* item);
    // Offers the waiting objects' words to the panel; those that fit become tappable.
    void AddSelectedItemsToTextPanel();
    void ActivateSelectedItems(const std::string& itemName);
    void RemoveInactiveItems();
    // Appends this play's sprite names to what was played before (the end screen calls it).
    void SavePlayedItemsToPrefs() override;

    // Of each exclusive group the first member met stays and the others leave the scene.
    // `startItems` (may be selectedItems itself) starts the result; `maxItems` 0 is no limit.
    std::vector<engine::Ref<engine::GameObject>>
    AddItems(const std::vector<engine::Ref<engine::GameObject>>& items,
             const std::vector<engine::Ref<engine::GameObject>>* startItems, int maxItems);

    // --- what the application asks of the scene's logic ---
    void SetCancelStandardLogic(bool value) override { cancelStandardLogic = value; }
    void PauseGame(bool value) override { pauseScoreTimer = value; }
    void IgnoreClicking(bool value) override;
    void SetPrescriptEnd() override { isPrescriptEnds = true; }

    // --- queries ---
    // Objects still to find (the rules' checkcompleted asks it while this logic lives).
    int ItemsLeftToFind() const override { return selectedItemsCount; }
    // The sprite of the first active object with that item name; null when none.
    const engine::Sprite* GetSpriteFromSelectedItemsByItemName(const std::string& itemName) const;
    bool IsInGroup(engine::GameObject* item) const;
    // The names of the first group entry holding the object's name; empty when none.
    const std::vector<std::string>& GetGroup(engine::GameObject* item) const;
    // The display text of an item name: its localised text with coloured markers, else the name.
    std::string TranslateWord(const std::string& name) const;
    // How many chosen objects (waiting or active) carry that item name.
    int GetSelectedItemCount(const std::string& itemName) const;

    // The task panel on TextPanel; null when the scene has none.
    TextPanelWorker* Panel() const;
    // The class name the logic's log lines carry ("GameLogicFind countPress = 2").
    virtual std::string ClassName() const { return "GameLogicFind"; }
    // --- what the background catcher and the shared helpers ask (FindLogicService) ---
    std::string IgnoreClickingName() const override { return "Find"; }
    void SetIgnoreClickCounting(bool value) override { ignoreClickCounting = value; }
    // Counts one background miss toward the black-screen penalty; false while clicks are ignored.
    bool CountMiss() override;
    // The objects whose word is on the panel (activeItems), whichever picture was tapped.
    std::vector<engine::GameObject*> TapCandidates(TapSide side) const override;
    bool IsActiveObject(const engine::GameObject* object) const override;
    // --- what the end of the level asks (LevelGameService) ---
    Kind GameKind() const override { return Kind::Find; }
    bool NoItemsLeft() const override { return isNullItems; }
    float TimeSpend() const override { return timeSpend; }
    int CountBlackScreen() const override { return countBlackScreen; }
    // The multiplier window's length after a find: 5 / countClick once countClick grew by 0.2.
    void RestartMultiplierWindow();
    // "01:29" for the countdown's minutes and seconds.
    static std::string FormatClock(int minutes, float seconds);
    // The Fisher-Yates shuffle the game uses everywhere: k from last to 1, j = Range(0, k + 1).
    template <class T> static void Shuffle(std::vector<T>& list);
    static std::string SpriteNameOf(const engine::GameObject* item);
    static std::vector<std::string> SplitNames(const std::string& text, char separator);

protected:
    // What every variant does when it wakes and goes: the services of the level's end, the
    // rules and the application, and the exclusive groups. The find game alone also listens
    // for ResetTimer, takes the time-over panel and the find slot.
    void AwakeShared();
    void OnDestroyShared();
    // Shows the player's preview-hint count in scope when it changed (or always, when forced).
    void UpdatePreviewHintCount(bool force = false);
    void UpdatePlayTime();
    void UpdateMultiplierWindow();
    void UpdateCountdown();
    // False while the black screen is shown (the miss window and penalty wait for it).
    bool UpdateBlackScreen();
    void UpdateMissWindow();
    void UpdatePenalty();
    void InitCatcher();
    void ShowCountdown();
    void ChooseByPass(int pass, int completions);
    void AddRandomItemsAfterFixedLists(int completions);
    void TopUpSelectedItems();
    engine::GameObject* FindActiveByName(const std::string& name) const;
    bool InResult(const std::vector<engine::Ref<engine::GameObject>>& list, engine::GameObject* o) const;
    void DeactivateGroupMembers(engine::GameObject* keep);
    void AddWithGroup(engine::GameObject* item, std::vector<engine::Ref<engine::GameObject>>& result,
                      int maxItems);
    engine::Routine HideScoreHolderLater();

private:
    // exclusiveGroup split into names once, when the logic wakes with its scene.
    std::vector<std::vector<std::string>> exclusiveGroups_;
    bool registered_ = false;
    int multiplierWindowRun_ = 0; // bumped whenever a window starts, for the delayed hide
};

template <class T> void GameLogicFind::Shuffle(std::vector<T>& list) {
    for (int k = static_cast<int>(list.size()) - 1; k >= 1; --k) {
        int j = engine::Random::Range(0, k + 1);
        std::swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(k)]);
    }
}

} // namespace game

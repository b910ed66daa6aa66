#pragma once
// The application object: created with the pre-menu scene, kept across every scene load and
// reached as AppController::Instance. It owns the level registry (from the game map and the
// level files), the story route and the caches of stored progress.
#include "app/game_map.h"
#include "app/game_settings.h"
#include "app/level_parameters.h"
#include "app/level_registry.h"
#include "app/popup_bubble.h"
#include "app/route.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class T> class Fields;
class GameObject;
class Scene;
class SceneManager;
} // namespace engine

namespace game {

class ADsManager;
class AudioManager;
class GUIParameters;
class KivoPlayer;
class KivoPurchasing;
class TAGsManager;

class AppController : public engine::Behaviour {
public:
    // The single instance; null before the pre-menu has been loaded.
    static inline engine::Ref<AppController> Instance;

    // How far the pointer moved since it went down.
    float summaryTouchMoving = 0;
    // Menu panels opened since the last scene load.
    int trickCounter = 0;
    int deleteKeyPressCounter = 0;
    engine::Vector3 mouseDownPosition{};
    GameSettings::AndroidSubPlatform subPlatform = GameSettings::AndroidSubPlatform::GooglePlay;
    // The level registry, by location name in game-map order.
    LevelRegistry LevelsData;
    std::vector<Route> route;
    bool openAllLevels = false;
    // A development build (--dev): the development log speaks. The run's; false until the
    // application object wakes.
    static bool& isDebugBuild();
    bool isTestDialogMode = false;
    bool showAllItemsMode = false;
    bool firstOpenMenu = true;
    bool showMenu = false;
    bool loadSceneInProgress = false;
    bool isSkipMap = true;
    // Templates of the dialogs the scene flow creates ("Templates/RateDialog", ...).
    std::string rateDialogTemplate;
    std::string messageDialogTemplate;
    std::string popupBubbleTemplate;
    std::string hintBonusDialogTemplate;
    GameMap xmlGamemap;
    engine::Ref<ADsManager> adsManager;
    engine::Ref<KivoPurchasing> kivoPurchasing;
    engine::Ref<TAGsManager> tagsManager;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<GUIParameters> guiParameters;
    engine::Ref<KivoPlayer> kivoPlayer;
    int levelToLoad = 0;
    int scoreValue = 0;
    int scoreMultiplierValue = 1;
    int playedLevelsRateCount = 0;
    int playerRatedGame = 0;
    int scenesPlayedFromLastAD = 0;
    int lastPlayedLevel = 1;
    int lastPlayedGameLevel = 0;
    int maxPlayedLevel = 0;
    bool hasRoute = false;
    bool checkOnRoute = false;
    int currentStepIndex = -1;
    std::string currentStep;
    float musicVolume = -1;
    float soundVolume = -1;
    int achivMaxStarsLevels = 0;
    int achivLevelsWithoutHint = 0;
    int achivLevelsWithoutBlackScreen = 0;

    static void Describe(engine::Fields<AppController>& f);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- companions: the cached component, looked up again on this object when missing ---
    TAGsManager* GetTAGsManager();
    AudioManager* GetAudioManager();
    GUIParameters* GetGUIParameters();
    KivoPurchasing* GetKivoPurchasing();
    // The field as set in the scene, without a lookup.
    ADsManager* GetADsManager() const;

    // --- score of the location being played ---
    int LevelToLoad() const { return levelToLoad; }
    int ScoreValue() const { return scoreValue; }
    // A negative score is stored as 0.
    void SetScoreValue(int value) { scoreValue = value < 0 ? 0 : value; }
    int ScoreMultiplierValue() const { return scoreMultiplierValue; }
    void SetScoreMultiplierValue(int value) { scoreMultiplierValue = value; }
    void CleanScore();

    // --- level registry ---
    // Reads every level file of the game map into LevelsData (emptied first).
    void FillLevelsData();
    // Applies the game map's skip_map ("no"/"false" turns the game-wide setting off).
    void SetSkipMap();
    // The entry; the placeholder (index -1) and a development error for unknown names.
    LevelParameters GetLevelParameters(const std::string& levelName) const;
    // 1-based game-map position of the name; the number of locations when absent.
    int GetIndexByLevelName(const std::string& levelName) const;
    // Name of the location at 1-based `index`: empty outside the map, nullopt when that
    // location has no name.
    std::optional<std::string> GetLevelNameByIndex(int index) const;
    // The location's `file`; empty when the location or the attribute is missing.
    std::string GetXMLFileNameByLevelName(const std::string& levelName) const;
    // The level file's game_type ("list", "contour", "differences", "pairs", ...); empty when
    // the file, its scene element or the attribute is missing.
    static std::string GetLocationType(const std::string& sceneName);
    static std::string GetFolderNameForLevel(const std::string& levelName);
    // 0 (off), 1 (on) or 2 (not set) from the level file.
    int GetSkipMapForLevel(const std::string& levelName) const;
    // The active location's own skip-map setting when it has one, else the game-wide one.
    bool IsSkipMap() const;
    // The `pass` of the active location's game-map entry; 0 when absent. The name is not used.
    int GetPassForLevel(const std::string& levelName) const;
    // The location's time limit in the stand file, 0 when none.
    static int GetTimeoutForLevel(const std::string& levelName);
    // False for a bridge location, true otherwise (also for names not on the map).
    bool ShowEndscreen(const std::string& levelName) const;
    static bool HaveAchievements(const std::string& levelName);
    static int GetAchievementsCount(const std::string& levelName);
    // 1 to 4: finished, played twice, three stars, finished in time. `levelIndex` is the level number.
    static int GetStandItemCountForLevel(const std::string& levelName, int levelIndex);
    bool ShouldOpenAllLevels() const;
    // Level number of the location the play button starts.
    int GetNextLocation();
    std::string GetLocationWithLessPassesAndStandItems() const;
    std::string GetLocationDiffWithLessPassesAndStandItems() const;
    std::string GetLocationPuzzleWithLessStandItems() const;
    std::string GetLocationPairsWithLessStandItems() const;
    // A registered location other than the active scene; the active one when it is the only
    // one; empty with an empty registry.
    std::string GetRandomLocation() const;

    // --- route ---
    bool LoadRoute();
    int CurrentStepIndex();
    void SetCurrentStepIndex(int index);
    // The current step's name, Route::routeEnded after the end, empty without a route.
    std::string CurrentStep();
    // The CurrentStep setter: jumps to a step of the route (refused, with an error, for a
    // name that is not on it).
    void JumpToStep(const std::string& step);
    // Advances to the next step: true while the route goes on, false once it has ended or
    // without a route.
    bool SetCurrentStep();
    // Null when no step has that name.
    const Route* GetRouteByStep(const std::string& step) const;
    int GetRouteIndexByStep(const std::string& step) const;
    const Route* GetFirstRouteByLocation(const std::string& location) const;
    // The active scene is the current step's location.
    bool CheckOnRoute();
    // The location the game should open next; empty without a route, and after the end
    // until the last dialog was shown.
    std::string GetLocationOnRoute();
    // The route has reached the location's first step; locations off the route are open.
    bool IsLocationOpened(const std::string& location);
    // The first route location from the current index + shift that is no bridge and was not
    // skipped; empty when there is none.
    std::string GetNextNotBridgeLocation(int shift);

    // --- stored progress (each writer saves at once) ---
    int SessionCount() const;
    void SetSessionCount(int value);
    bool ShallShowLeaderboard() const;
    void SetShallShowLeaderboard(bool value);
    int PlayedLevelsRateCount();
    void SetPlayedLevelsRateCount(int value);
    int PlayerRatedGame();
    void SetPlayerRatedGame(int value);
    int ScenesPlayedFromLastAD();
    void SetScenesPlayedFromLastAD(int value);
    int LastPlayedLevel();
    // Values of 1 and below are ignored.
    void SetLastPlayedLevel(int value);
    int LastPlayedGameLevel();
    void SetLastPlayedGameLevel(int value);
    int MaxPlayedLevel();
    // Only a value above the current maximum is taken.
    void SetMaxPlayedLevel(int value);
    // Whether a purchase opened every location: it raises the highest played level to the
    // number of scenes, which play alone never reaches (the last location leaves it one below).
    bool EveryLocationBought();
    float SoundVolume();
    void SetSoundVolume(float value);
    float MusicVolume();
    void SetMusicVolume(float value);
    // True when no bonus day was started or 24 hours have passed since it was.
    bool IsDayEndedForHintBonus() const;
    // Starts a bonus day now, whatever the value.
    void SetIsDayEndedForHintBonus(bool value);
    int AchivMaxStarsLevels();
    void SetAchivMaxStarsLevels(int value);
    int AchivLevelsWithoutHint();
    void SetAchivLevelsWithoutHint(int value);
    int AchivLevelsWithoutBlackScreen();
    void SetAchivLevelsWithoutBlackScreen(int value);
    // After the store was emptied: forget the caches that would hide it.
    void ResetProgress();

    // --- music ---
    // The game map's menu music (`sounds` `defaultback`); null without a map, attribute or sound.
    engine::AudioClipRef GetMenuBackgroundMusic() const;
    // The `sound` of the location at level number `levelNum`, else the menu music. A name
    // other than the music now playing is stored as "BackgroundSourceClip".
    engine::AudioClipRef GetMusicForLevel(int levelNum);

    // --- scene flow ---
    // Asks for a scene change: a location name (with a route) wins over the number; a second
    // request while a load runs is dropped. The music changes at once; an offer dialog may
    // open instead of the load (it asks again when it closes).
    void MoveToLevel(int levelNum, bool tryToShowAds, const std::string& levelName, bool skipPromo);
    // Resumes the last accepted request (the advertising front calls it after an advert).
    void HelperCallbackLoadLevel();
    // Runs after every scene load: the level-start event, the progress of a location, the
    // scene's rules and its didSceneLoad rule.
    void OnSceneWasLoaded(engine::Scene& scene);

    // Where a load of `levelNum` really goes, as SafeApplicationLoadLevel decides it: the
    // loading screen first when a script is due (LastPlayedLevel then keeps the request for
    // it), the main menu one past the loading screen.
    struct LoadTarget {
        int index = -1;   // a level number, when `name` is empty
        std::string name; // a scene by name ("LoadScreen", "MainMenu")
    };
    LoadTarget DecideLoadTarget(int levelNum);

    // --- dialogs and bubbles ---
    // Opens the rate dialog after the locations the tags name, unless the player rated.
    void CheckRateDialog();
    // A message dialog "Dialog" under "DialogCanvas"; null (logged) without its template.
    engine::GameObject* DisplayDialog(const std::string& title, const std::string& info);
    // A bubble named `bubbleName` beside `targetObject` (same parent), laid out by its own
    // component; null (logged) without a template or a target.
    engine::GameObject* CreatePopupBubble(engine::GameObject* targetObject, const std::string& popupText,
                                          const std::string& bubbleName, float hideTimeInSecond,
                                          BubbleArrowPosition position, float scale, bool setParentToCanvas);

    // --- each frame ---
    void Update() override;
    // The back button closes the topmost dialog; twenty presses of Delete empty the store.
    void CheckBackButtonPressed();
    // Presses of Delete that reset the whole progress.
    static constexpr int deleteKeyPressesToReset = 20;
    void OnApplicationFocus(bool focus);

private:
    engine::Routine SafeApplicationLoadLevel(int levelNum);
    bool HasScript(int levelNum) const;
    bool PrescriptApplies(int levelNum, bool hasScript);
    void ShowActivityIndicator();
    // The music of the scene a request goes to; the clip already playing keeps running.
    void ChangeMusicForLevel(int levelNum);

    // Offer dialogs: true when one opened and the load waits for it.
    bool TryOpenOfferDialog(int levelNum);
    bool OpenOfferDialog(const std::string& name, const std::string& key, const std::string& event);
    // An instance of `templatePath` under "DialogCanvas"; null (logged with `why`) when the
    // template field is empty, there is no canvas or the template cannot be made.
    engine::GameObject* MakeDialog(const std::string& templatePath, const std::string& field,
                                   const std::string& why);
    void OpenRateDialog();

    void LogLevelStart(const std::string& name, int n);
    void RecordLocationProgress(int n);
    void ScrollMapToLastLocation();
    void LoadSceneRules(const std::string& name);
    void RunSceneOpening(const std::string& name, int n);

    // The studio's other games on the device, one a frame, at the application's start.
    void StartInstalledGamesCheck();
    engine::Routine CheckInstalledGames(std::vector<std::string> packageIds);
    void CheckInstalledGame(const std::string& packageId);

    // Route helpers.
    void ApplyMapLists(const Route& step);
    const Route* StepAt(int index) const;
    std::string SearchAfterRouteEnd() const;

    // Search helpers.
    bool SkipInSearch(pugi::xml_node location, const std::string& activeScene) const;
    std::string SearchByItemsAndStand(bool (*typeMatches)(const std::string&)) const;
    // The location of a kind whose stand has the fewest items, among those with rewards left.
    std::string SearchByStand(bool (*kindMatches)(const AppController&, pugi::xml_node),
                              bool offerWithoutRewards) const;

    engine::SceneManager* sceneManager_ = nullptr;
    int sceneLoadedListener_ = 0;
    int focusListener_ = 0;
};

} // namespace game

#pragma once
// The in-scene controls of a play scene, on the HUD object "GuiPanel": the plain hint (a lasso
// round one object still to find, for three seconds, and the view scrolled to it), the preview
// hint (the task words light up, the player taps one, and a large picture of that object is
// shown), the menu drawer and the confirmation for leaving, the end-screen buttons, and their
// gamepad and Escape shortcuts. Provides SceneControlsService to the find game, the activity
// indicator to the scene flow and the scene's hint count to the level's end, while it lives.
#include "app/activity_indicator.h"
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/graphics/sprite.h"
#include "play/scene_controls_service.h"
#include "progress/hint_count_service.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class GameLogicDifference;
class GameLogicFind;
class GameLogicFindPair;
class GUIParameters;
class HintInfoManager;
struct ScreenSizeEventArgs;

class GameButtonsPanel : public engine::Behaviour,
                         public SceneControlsService,
                         public SceneActivityIndicator,
                         public HintCountService {
public:
    // The kind of play of the scene, which decides what a plain hint does. Only the find game
    // exists yet: the puzzle, pairs and differences games set their kinds when they come, and
    // OnHitButton gains their cases then.
    enum class HintsType { find = 0, puzzle = 1, difference = 2, findpair = 3, other = 4 };

    // The panel of the current scene; set when it wakes.
    static inline engine::Ref<GameButtonsPanel> Instance;

    // --- hints, set in the scene ---
    // Template of the ring drawn round a hinted object ("Templates/Hud/HintLasso").
    std::string lassoTemplate;
    engine::Ref<engine::GameObject> photoHintBG;
    engine::Ref<engine::Image> photoHintImage;
    engine::Ref<engine::GameObject> hintButton;
    engine::SpriteRef hintButtonEmptySprite;
    engine::SpriteRef hintButtonSprite;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::GameObject> rewardImage;
    // The found/all counter's object; its text (on it or below it) shows "3/10".
    engine::Ref<engine::GameObject> itemCountPanel;

    // --- hints, run-time state ---
    int countHint = 0;
    int countScope = 0;
    engine::Ref<engine::GameObject> hintInfoPanel;
    engine::Ref<HintInfoManager> hintInfoScript;
    engine::Ref<engine::GameObject> hintObj;
    engine::Ref<engine::GameObject> hintedObject;
    engine::Ref<engine::GameObject> anotherHintedObject;
    bool useHints = false;
    bool lightItem = false;
    int timeout = 10;
    HintsType hintsType = HintsType::other;

    // --- navigation, set in the scene ---
    // The menu drawer; its animator has the triggers "menuOpen" and "menuClose".
    engine::Ref<engine::GameObject> drawer;
    engine::Ref<engine::GameObject> confirmDialog;
    engine::Ref<engine::GameObject> optionsGO;
    engine::Ref<engine::GameObject> ShopGO;
    engine::Ref<engine::GameObject> EnergyDialogGO;
    // The suggestion dialog opened when no preview hint is left.
    engine::Ref<engine::GameObject> DialogGO;
    engine::Ref<engine::GameObject> prescriptPanel;
    engine::Ref<engine::GameObject> activityIndicator;

    // --- navigation, run-time state ---
    bool drawerOpen = false;
    // The drawer is moving; toggles are ignored meanwhile.
    bool moveScrollBar = false;

    // Seconds a lasso stays; seconds a drawer move blocks the next; seconds a closed panel
    // stays visible for its fade.
    static constexpr float lassoSeconds = 3;
    static constexpr float drawerMoveSeconds = 0.5f;
    static constexpr float panelCloseSeconds = 0.5f;

    static void Describe(engine::Fields<GameButtonsPanel>& f);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- plain hints ---
    // The hint button: a hint from the stored count, or, with none left, one paid by a
    // rewarded video (result "1").
    void HintButton();
    // Gives one plain hint at no cost.
    void OnHitButton();
    // Rings the object for lassoSeconds; with moveScroll the view scrolls to it first;
    // resizeForRepository stretches the ring over 140 % of an object that is not findable.
    // After the last find in a location with an inventory: a free place and the key it waits
    // for are ringed, or a key on the wrong place goes home; false when neither is there.
    bool HintPlaceAndKey(bool anyPlace);
    void DoHintObj(engine::GameObject* objToBeHinted, bool moveScroll, bool resizeForRepository);
    // Scrolls the scene view so that the object comes into view, after `delay` seconds.
    void ScrollMoveToObj(engine::GameObject* hitObj, float delay);
    // Hides the recharge countdown, re-enables the hint button and stops every routine here.
    void DeactivateTimer();
    // The hint button ready again.
    void StopsHintBlockTimer();
    // Puts each remembered item's lasso back at the item after a change of the screen's size.
    void AdjustZooming();

    // --- preview hints ---
    void OnButtonClickScope();
    // A lit word was tapped: the preview of that item.
    void textItemClick(const std::string& itemName);
    void LightItem(bool value) override;
    // Hides the preview backdrop (its button).
    void CloseLight();
    void RemoveWordsHighlightingIfNeeded();

    // --- navigation ---
    // Leaving to the main menu: the confirmation when there is one, else at once.
    void Menu();
    void OpenMainMenu();
    void OpenPanel(engine::GameObject* panel);
    void ClosePanel(engine::GameObject* panel);
    // The same for scene bindings, by the panel's name below the panel's canvas.
    void OpenPanelNamed(const std::string& name);
    void ClosePanelNamed(const std::string& name);
    void Replay();
    void Next();
    void MenuButtonClickAfterLevelEnd();
    // The HUD's menu button: the menu sound, then the drawer opens or closes.
    void MenuButtonClick();
    // Opens or closes the drawer; ignored while it moves.
    void ToggleMenu();
    // Closes the drawer when it is open and not moving.
    void CloseMenuIfNeeded();

    // --- SceneControlsService ---
    int PreviewHintCount() const override;
    bool SetItemCountText(const std::string& text) override;
    void RequestHint(const std::string& itemName) override;

    // --- SceneActivityIndicator: shown while the next scene loads ---
    void ShowActivityIndicator() override;

    // --- HintCountService: the plain hints given in this scene ---
    int CountHint() const override { return countHint; }

    // Starts a panel's opening (resetPanel and openPanel) or its fade-out (hidePanel) when it
    // has the animation; nothing otherwise.
    static void StartPanelOpening(engine::GameObject* panel);
    static void StartPanelHiding(engine::GameObject* panel);

    // --- the rules that decide, for tests and the tour ---
    // The preview count as the scope shows it: "+" from 100, "-" at 0 or less, else the number.
    static std::string ScopeText(int count);
    // The size a preview picture of this native size is shown at.
    static engine::Vector2 PreviewSize(engine::Vector2 nativeSize);
    // The recharge time after a hint (see WorkOutTimeout).
    static int RechargeSeconds(bool fastHint, bool debugBuild, bool bonusDayEnded,
                               const std::string& hintTimeoutTag, bool tourBubbleUp);
    // The kind of play of the object carrying the game logic ("GameController"); other for none.
    static HintsType HintsTypeOf(const engine::GameObject* controller);

private:
    static void PlayMenuSound();
    static void PlayHintSound();
    // Plain hints.
    bool HintFindItem(GameLogicFind& logic);
    // The partner of the half already tapped (never that half), else the first object left.
    bool HintPairItem(GameLogicFindPair& logic);
    // One difference still to find, ringed in both pictures; the view follows the right one.
    bool HintDifference(GameLogicDifference& logic);
    void AfterHint();
    void WorkOutTimeout();
    engine::Routine RemoveLassoLater(engine::Ref<engine::GameObject> lasso);
    void ShowRewardedHint();
    void ShowHintButtonSprite(const engine::SpriteRef& sprite);
    // Preview hints.
    bool TourBubbleUp(bool second) const;
    void SetPhotoHint();
    void CheckSpecialItems();
    void SetPreviewSprite(const engine::GameObject* item);
    void OpenPreviewSuggestion();
    // Scrolling.
    engine::Routine MoveScroll(engine::Ref<engine::GameObject> view, engine::Vector2 target, float time,
                               float delay);
    // Navigation.
    void HandleShortcuts();
    engine::Routine DrawerMoves();
    void FinishDrawerMove();
    void Show(engine::GameObject* panel);
    engine::Routine HidePanelLater(engine::Ref<engine::GameObject> panel);
    engine::GameObject* PanelNamed(const std::string& name) const;
    void OnScreenSizeChanged(GUIParameters* source, const ScreenSizeEventArgs& args);

    engine::Ref<GUIParameters> screenSource_;
    int screenListener_ = 0;
    // Panels closing now, hidden once their fade is over unless opened again meanwhile.
    std::vector<engine::Ref<engine::GameObject>> closing_;
};

} // namespace game

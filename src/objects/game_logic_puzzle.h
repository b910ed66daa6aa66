#pragma once
// The jigsaw puzzle of a puzzle location, on "GameController": the pieces (cut from a picture
// at run time, or placed in the scene) are shuffled (swap mode: dragged one onto another) or
// turned at random (rotation mode: turned by taps); when every piece lies right the location
// ends through its EndGame, scored by the seconds it took. Runs the clock and decides the
// in-time award after the end.
#include "app/scene_game_logic.h"
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/graphics/sprite.h"
#include "objects/puzzle_clock.h"
#include "objects/puzzle_rules.h"
#include "play/scene_timer_service.h"
#include "progress/level_game_service.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class PuzzlePick;

class GameLogicPuzzle : public engine::Behaviour,
                        public SceneGameLogic,
                        public LevelGameService,
                        public SceneTimerService {
public:
    // The puzzle of the current scene; set when it wakes.
    static inline engine::Ref<GameLogicPuzzle> Instance;

    // --- set in the scene ---
    PuzzleForm currentForm = PuzzleForm::square;
    // The pieces, each named by its number (1 .. count) and carrying a PuzzlePick; filled by
    // the cut in an automatic puzzle.
    std::vector<engine::Ref<engine::GameObject>> allActiveItems;
    // Automatic puzzle: one source picture per variant, and one scene object per variant
    // (under "Items"; the pieces are ordered just above the chosen one).
    std::vector<engine::SpriteRef> fonTexturesList;
    std::vector<engine::Ref<engine::GameObject>> autoPuzzleList;
    // Template of a piece: image, button, PuzzlePick.
    std::string pieceTemplate;
    engine::Ref<engine::Text> findText; // the task line; its object carries the task panel
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Text> scope;
    bool isAutopuzzle = false;
    bool isSwapable = false;
    // Piece size and margins in texture pixels; "#name" reads a game-map variable.
    std::string puzzleSize = "0";
    std::string top = "0";
    std::string bottom = "0";
    std::string right = "0";
    std::string left = "0";

    // --- run-time state ---
    std::string currentfonTexture;
    engine::Ref<engine::GameObject> currentAutoPuzzle;
    engine::Ref<engine::GameObject> puzzleBack;
    engine::Ref<engine::GameObject> currentSwappingItem;
    // 1 where the piece of that number (minus one) lies right, else 0.
    std::vector<int> puzzlesRot;
    bool pauseTimer = false;
    bool isPrescriptEnds = true;
    bool cancelStandardLogic = false;
    float timeSpend = 0;
    float rotationAngle = 90;
    bool endGame = false;
    bool checkForTime = false;
    PuzzleClock clock;

    static constexpr float endDialogDelay = 2;

    static void Describe(engine::Fields<GameLogicPuzzle>& f);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The completion check, run after every change of a piece (the two are one check).
    void CheckPuzzlePosition();
    void CheckPuzzleRotation() { CheckPuzzlePosition(); }
    // Marks piece `piece` (its object) right or wrong in puzzlesRot; a piece whose name is not
    // a number from 1 to the count is never counted.
    void SetPieceRight(const engine::GameObject* piece, bool isRight);
    // The index of a piece in puzzlesRot, -1 when its name is not a piece number.
    int PieceIndex(const engine::GameObject* piece) const;
    // The area the pieces lie in: the object tagged "Items".
    static engine::GameObject* Area();

    // --- what the application asks of the scene's logic ---
    void SetCancelStandardLogic(bool value) override { cancelStandardLogic = value; }
    void PauseGame(bool value) override { pauseTimer = value; }
    void IgnoreClicking(bool) override {}
    void SetPrescriptEnd() override { isPrescriptEnds = true; }
    bool StopSceneTimer() override;
    // --- what the end of the level asks ---
    Kind GameKind() const override { return Kind::Puzzle; }
    // The puzzle opens its end itself, two seconds after the last piece.
    bool NoItemsLeft() const override { return false; }
    float TimeSpend() const override { return timeSpend; }
    int CountBlackScreen() const override { return 0; }
    void SavePlayedItemsToPrefs() override {}

private:
    void Setup();
    void ChooseVariant();
    void CutPicture();
    engine::GameObject* MakePiece(engine::GameObject* area, int siblingIndex);
    void ShowScope();
    void ShowTask();
    void Shuffle();
    void TurnAtRandom();
    void StartClock();
    void UpdateClock();
    void DecideTimeAward();
    engine::Routine OpenEndLater();

    bool setUp_ = false;
};

} // namespace game

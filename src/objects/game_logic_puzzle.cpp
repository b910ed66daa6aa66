/*
 * Runs one jigsaw scene from set-up to its end. Setup first fills allActiveItems (by cutting a
 * picture when the puzzle is automatic), then sizes puzzlesRot to match, and only then mixes the
 * pieces by swapping or turning them. SetPieceRight records single results in puzzlesRot, and
 * CheckPuzzlePosition compares their sum with the number of pieces. Completion sets endGame, which
 * makes Update stop the clock and settle the in-time award, while a delayed routine opens the end
 * unless the rules take it over.
 */
#include "objects/game_logic_puzzle.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/graphics/texture_info.h"
#include "engine/graphics/ui_field_codecs.h"
#include "engine/io/player_prefs.h"
#include "engine/text/localization.h"
#include "engine/widgets/button.h"
#include "objects/puzzle_pick.h"
#include "play/find_hooks.h"
#include "play/find_rule_events.h"
#include "play/text_panel_worker.h"
#include "progress/end_screen_service.h"

#include <charconv>
#include <cmath>

namespace game {

using engine::GameObject;

namespace {

const std::string& SceneName() {
    return engine::SceneManager::Get().GetActiveScene().name();
}

// A size or margin of the cut: a number, or a game-map variable holding one; 0 when neither.
float CutValue(const std::string& value) {
    const std::string text = HelpFunctions::GetVarFromGamemap(value);
    float number = 0;
    // The number must fill the whole text: "64px" parses as 64 but stops at the "p", so it is
    // reported and counts as 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        Debuger::LogError("VORTANE GameLogicPuzzle : \"" + value +
                          "\" is not a number of texture pixels in " + SceneName());
        return 0;
    }
    return number;
}

float ScreenAspect() {
    const engine::Vector2 screen = engine::ScreenSize::Get().size();
    // A height of 0 falls back to 16:9, which avoids a division by zero.
    return screen.y > 0 ? screen.x / screen.y : 16.0f / 9.0f;
}

} // namespace

void GameLogicPuzzle::Describe(engine::Fields<GameLogicPuzzle>& f) {
    using F = PuzzleForm;
    // Only the members set in the scene and the two checks are registered here; run-time state
    // such as puzzlesRot stays out.
    f.field("currentForm", &GameLogicPuzzle::currentForm,
            {{"triangle", F::triangle},
             {"hexagonal", F::hexagonal},
             {"circle", F::circle},
             {"square", F::square}})
        .field("allActiveItems", &GameLogicPuzzle::allActiveItems)
        .field("fonTexturesList", &GameLogicPuzzle::fonTexturesList)
        .field("autoPuzzleList", &GameLogicPuzzle::autoPuzzleList)
        .field("pieceTemplate", &GameLogicPuzzle::pieceTemplate)
        .field("findText", &GameLogicPuzzle::findText)
        .field("timer", &GameLogicPuzzle::timer)
        .field("scope", &GameLogicPuzzle::scope)
        .field("isAutopuzzle", &GameLogicPuzzle::isAutopuzzle)
        .field("isSwapable", &GameLogicPuzzle::isSwapable)
        .field("puzzleSize", &GameLogicPuzzle::puzzleSize)
        .field("top", &GameLogicPuzzle::top)
        .field("bottom", &GameLogicPuzzle::bottom)
        .field("right", &GameLogicPuzzle::right)
        .field("left", &GameLogicPuzzle::left)
        .method("CheckPuzzlePosition", &GameLogicPuzzle::CheckPuzzlePosition)
        .method("CheckPuzzleRotation", &GameLogicPuzzle::CheckPuzzleRotation);
}

void GameLogicPuzzle::Awake() {
    Instance = this;
    // One object serves under three interfaces. OnDestroy has to withdraw the same three, or a
    // lookup could still reach a destroyed puzzle.
    engine::ProvideService<SceneGameLogic>(this, this);
    engine::ProvideService<LevelGameService>(this, this);
    engine::ProvideService<SceneTimerService>(this, this);
}

void GameLogicPuzzle::OnDestroy() {
    engine::WithdrawService<SceneGameLogic>(this);
    engine::WithdrawService<LevelGameService>(this);
    engine::WithdrawService<SceneTimerService>(this);
    StopAllRoutines();
    // Instance is cleared only while it still points here, so a puzzle that woke before this one
    // was destroyed keeps its own entry.
    if (Instance.Get() == this) Instance.Reset();
}

void GameLogicPuzzle::Start() {
    // A second run would append another set of cut pieces and mix the puzzle again.
    if (setUp_) return;
    setUp_ = true;
    Setup();
}

GameObject* GameLogicPuzzle::Area() {
    return GameObject::FindWithTag("Items");
}

bool GameLogicPuzzle::StopSceneTimer() {
    // This is the flag PauseGame writes as well, so a later PauseGame(false) lets the clock run
    // again.
    pauseTimer = true;
    return true;
}

// --- setup ------------------------------------------------------------------------------

void GameLogicPuzzle::Setup() {
    // The cut comes before the cancel test, so an automatic puzzle gets its pieces even when the
    // standard logic is cancelled.
    if (isAutopuzzle) {
        ChooseVariant();
        CutPicture();
    }
    // After this return puzzlesRot stays empty, which makes PieceIndex answer -1 and
    // CheckPuzzlePosition do nothing.
    if (cancelStandardLogic) return;
    ShowScope();
    ShowTask();
    rotationAngle = PuzzleRules::TurnStep(currentForm);
    // One entry per piece, all starting as wrong. This has to follow the cut, which adds to
    // allActiveItems.
    puzzlesRot.assign(allActiveItems.size(), 0);
    for (const auto& item : allActiveItems)
        if (auto* pick = item ? item->GetComponent<PuzzlePick>() : nullptr) {
            // Pieces made by the cut woke before the mode was known.
            pick->logic = this;
            pick->isSwapable = isSwapable;
        }
    // Shuffle ends by having the pieces check themselves, so their logic pointer, their mode and
    // puzzlesRot must be ready by now. TurnAtRandom likewise needs rotationAngle.
    if (isSwapable)
        Shuffle();
    else
        TurnAtRandom();
    StartClock();
}

void GameLogicPuzzle::ChooseVariant() {
    // The shorter list sets the limit, so one index is valid in both: three pictures and two
    // objects give two variants.
    const int variants = static_cast<int>(std::min(fonTexturesList.size(), autoPuzzleList.size()));
    // currentAutoPuzzle then stays as it was; when it is empty, CutPicture reports that there is
    // nothing to cut.
    if (variants == 0) return;
    const int passes = engine::PlayerPrefs::GetInt("FindGame" + SceneName(), 0);
    const int v = PuzzleRules::ChooseVariant(passes, variants, engine::Random::Range(0, variants));
    const engine::SpriteRef& picture = fonTexturesList[static_cast<size_t>(v)];
    currentfonTexture = picture ? picture->texturePath : "";
    currentAutoPuzzle = autoPuzzleList[static_cast<size_t>(v)];
    // The objects of the other variants are hidden; the active state of the chosen one is left
    // alone.
    for (const auto& other : autoPuzzleList)
        if (other && other != currentAutoPuzzle) other->SetActive(false);
}

void GameLogicPuzzle::CutPicture() {
    GameObject* area = Area();
    const auto texture = engine::TextureInfo::Current().TextureSize(currentfonTexture);
    if (!area || !currentAutoPuzzle || !texture) {
        Debuger::LogError("VORTANE GameLogicPuzzle : nothing to cut in " + SceneName() +
                          (texture ? "" : " (no picture \"" + currentfonTexture + "\")"));
        return;
    }
    // The order here is left, right, top, bottom, which differs from the order of the fields in
    // the header.
    const PuzzleRules::Margins margins{CutValue(left), CutValue(right), CutValue(top), CutValue(bottom)};
    const PuzzleRules::Grid grid = PuzzleRules::Cut(*texture, CutValue(puzzleSize), margins, ScreenAspect());
    if (grid.pieces() == 0) return;
    const int at = currentAutoPuzzle->GetSiblingIndex();

    // The back goes directly above the chosen object, and the pieces are inserted above the back.
    puzzleBack = MakePiece(area, at + 1);
    if (puzzleBack) {
        puzzleBack->SetName("back");
        // The back comes from the same template as the pieces, so it loses the parts that would
        // let it be picked or pressed.
        if (auto* pick = puzzleBack->GetComponent<PuzzlePick>()) engine::Destroy(pick);
        if (auto* button = puzzleBack->GetComponent<engine::Button>()) engine::Destroy(button);
        auto* image = puzzleBack->GetComponent<engine::Image>();
        if (image) {
            // A small corner of the picture is enough, as the black colour tints it and the
            // rectangle stretches it over the whole grid.
            image->sprite = engine::Sprite::Create(currentfonTexture, {0, 0, 4, 4});
            image->color = engine::Color{0, 0, 0, 1};
            image->raycastTarget = false;
        }
        auto* rt = puzzleBack->rectTransform();
        // With the pivot in the lower left corner, the position is the grid's own origin. A size
        // of 100 with 4 columns and 3 rows gives a plate of 400 by 300 starting at x0, y0.
        rt->pivot = {0, 0};
        rt->anchoredPosition = {grid.x0, grid.y0};
        rt->sizeDelta = {grid.size * static_cast<float>(grid.columns),
                         grid.size * static_cast<float>(grid.rows)};
        rt->localScale = {1, 1, 1};
    }
    const float s = grid.size;
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j) {
            // Each piece is inserted at the same index and pushes the earlier ones up, so the last
            // one made lies lowest, just above the back.
            GameObject* piece = MakePiece(area, at + 2);
            if (!piece) return;
            const engine::Vector2 corner = grid.Corner(i, j);
            // Numbers run along the rows from 1: with 4 columns, row 1 and column 2 give 1 * 4 + 2
            // + 1 = 7, which PieceIndex maps to entry 6.
            piece->SetName(std::to_string(i * grid.columns + j + 1));
            if (auto* image = piece->GetComponent<engine::Image>())
                image->sprite = engine::Sprite::Create(currentfonTexture, {corner.x, corner.y, s, s});
            auto* rt = piece->rectTransform();
            rt->sizeDelta = {s, s};
            // The slight shrink leaves a thin gap between neighbours: a piece of 100 is drawn 98
            // wide.
            rt->localScale = {0.98f, 0.98f, 1};
            // MakePiece puts the pivot in the middle, so half a piece is added to the corner:
            // corner (200, 100) with size 100 gives (250, 150).
            rt->anchoredPosition = corner + engine::Vector2{s / 2, s / 2};
            allActiveItems.push_back(piece);
        }
}

GameObject* GameLogicPuzzle::MakePiece(GameObject* area, int siblingIndex) {
    GameObject* piece = pieceTemplate.empty() ? nullptr : engine::InstantiateTemplate(pieceTemplate, area);
    if (!piece) {
        Debuger::LogError("VORTANE GameLogicPuzzle : pieceTemplate \"" + pieceTemplate +
                          "\" could not be made in " + SceneName());
        return nullptr;
    }
    piece->SetSiblingIndex(siblingIndex);
    auto* rt = piece->rectTransform();
    // Both anchors sit in the area's lower left corner, so anchoredPosition is measured from
    // there, as the grid's coordinates are.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    return piece;
}

void GameLogicPuzzle::ShowScope() {
    if (!scope) return;
    if (GameObject* holder = scope->gameObject()->parent()) holder->SetActive(true);
    const int hints = FindHooks::PreviewHintCount();
    // From 100 hints up a plus sign is shown, at 0 or below a minus sign, and otherwise the number
    // itself.
    scope->text = hints >= 100 ? "+" : hints <= 0 ? "-" : std::to_string(hints);
}

void GameLogicPuzzle::ShowTask() {
    // A missing translation is only logged; the panel is still asked to show the text.
    if (engine::Localization::GetText("Solve the puzzle").empty())
        Debuger::LogError("VORTANE GameLogicPuzzle : taskPanelText is empty in " + SceneName());
    auto* panel = findText ? findText->gameObject()->GetComponent<TextPanelWorker>() : nullptr;
    if (panel)
        panel->DisplayText(true, "Solve the puzzle");
    else
        Debuger::LogError("VORTANE GameLogicPuzzle : " + SceneName() + " has empty findText field");
}

void GameLogicPuzzle::Shuffle() {
    std::vector<PuzzlePick*> picks;
    for (const auto& item : allActiveItems)
        if (auto* pick = item ? item->GetComponent<PuzzlePick>() : nullptr) picks.push_back(pick);
    // Home positions are stored in a pass of their own, because a swap in the same loop would move
    // pieces whose home was not yet recorded.
    for (PuzzlePick* pick : picks)
        pick->startPosition = pick->AreaPosition();
    const int n = static_cast<int>(picks.size());
    for (PuzzlePick* pick : picks) {
        // A piece may draw itself and stay.
        PuzzlePick* other = picks[static_cast<size_t>(engine::Random::Range(0, n))];
        // Positions are only exchanged, so the pieces still fill exactly the same places
        // afterwards.
        const engine::Vector2 mine = pick->AreaPosition();
        pick->SetAreaPosition(other->AreaPosition());
        other->SetAreaPosition(mine);
    }
    // The check waits until the last swap, since a later swap could move a piece that had already
    // been checked.
    for (PuzzlePick* pick : picks)
        pick->CheckPosition();
}

void GameLogicPuzzle::TurnAtRandom() {
    const int maxTurns = PuzzleRules::MaxStartTurns(rotationAngle);
    for (const auto& item : allActiveItems) {
        if (!item) continue;
        // The upper bound is exclusive and the lowest draw is 1, so a piece turns by at least one
        // step. With a step of 90 and a limit of 3 it starts at 90, 180 or 270.
        const int k = engine::Random::Range(1, maxTurns + 1);
        auto* rt = item->rectTransform();
        rt->localRotation = static_cast<float>(k) * rotationAngle;
        rt->localScale = {0.98f, 0.98f, 1};
    }
}

void GameLogicPuzzle::StartClock() {
    if (timer)
        if (GameObject* holder = timer->gameObject()->parent(); holder && !holder->activeSelf())
            holder->SetActive(true);
    clock.time = AppController::GetTimeoutForLevel(SceneName());
    // The "timer" preference is a one-time request for a countdown: it is cleared and saved before
    // the start, so the next level does not inherit it. Without it, the clock only receives its
    // time limit.
    if (engine::PlayerPrefs::GetInt("timer", 0) == 0) return;
    engine::PlayerPrefs::SetInt("timer", 0);
    engine::PlayerPrefs::Save();
    if (timer) timer->text = "00:00";
    clock.StartCountdown(clock.time);
}

// --- pieces and the end -----------------------------------------------------------------

int GameLogicPuzzle::PieceIndex(const GameObject* piece) const {
    // "12" gives 11, while "back", "3a" and "0" give -1. The upper limit is the size of
    // puzzlesRot, so until Setup has sized it no name is accepted.
    if (!piece) return -1;
    const std::string& name = piece->name();
    int number = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || end != name.data() + name.size()) return -1;
    if (number < 1 || number > static_cast<int>(puzzlesRot.size())) return -1;
    return number - 1;
}

// Only the mark is written here; the completion check is a separate call that must follow.
void GameLogicPuzzle::SetPieceRight(const GameObject* piece, bool isRight) {
    const int index = PieceIndex(piece);
    if (index >= 0) puzzlesRot[static_cast<size_t>(index)] = isRight ? 1 : 0;
}

void GameLogicPuzzle::CheckPuzzlePosition() {
    // Without the test for an empty list, a puzzle with no pieces would compare 0 with 0 and end
    // at once.
    if (endGame || puzzlesRot.empty()) return;
    int sum = 0;
    for (int r : puzzlesRot)
        sum += r;
    // Entries are 0 or 1, so the sum reaches the count only when all pieces are right: 11 of 12
    // returns here.
    if (sum != static_cast<int>(allActiveItems.size())) return;
    // The images stop receiving pointer input, so the finished picture cannot be disturbed.
    for (const auto& item : allActiveItems)
        if (auto* image = item ? item->GetComponent<engine::Image>() : nullptr) image->raycastTarget = false;
    // Set before the event is raised, so a check made by a rule in response returns early.
    endGame = true;
    Debuger::Log("KIVO GameLogicPuzzle : the puzzle is complete in " + SceneName());
    // When Raise returns true the rules own the ending: the end screen is cancelled, and neither
    // the closing text nor the delayed dialog follows.
    if (FindRuleEvents::Raise(Rule::EventType::ET_didFindLastItem)) {
        if (auto* end = engine::FindService<EndScreenService>()) end->CancelEndscreen();
        return;
    }
    if (auto* panel = findText ? findText->gameObject()->GetComponent<TextPanelWorker>() : nullptr)
        panel->DisplayText(true, "Well done!");
    StartRoutine(OpenEndLater());
}

engine::Routine GameLogicPuzzle::OpenEndLater() {
    co_await engine::Wait(endDialogDelay);
    // The service is looked up after the wait, so no pointer is held across it. OnDestroy stops
    // the routine if the scene is left earlier.
    if (auto* end = engine::FindService<EndScreenService>()) end->DialogTrue();
}

// --- the clock --------------------------------------------------------------------------

void GameLogicPuzzle::Update() {
    // From here on UpdateClock is no longer called, so timeSpend keeps the value it had at
    // completion.
    if (endGame) {
        DecideTimeAward();
        return;
    }
    UpdateClock();
}

void GameLogicPuzzle::DecideTimeAward() {
    // Update calls this in each frame after the end; the flag lets the award be decided once.
    if (checkForTime) return;
    checkForTime = true;
    if (!clock.FinishedInTime()) return;
    const int level = engine::SceneManager::Get().GetActiveScene().buildIndex();
    engine::PlayerPrefs::SetInt("FindInTime" + std::to_string(level), 1);
    engine::PlayerPrefs::Save();
}

void GameLogicPuzzle::UpdateClock() {
    // timeSpend grows before the pause test, so it goes on counting while the visible clock is
    // held.
    timeSpend += engine::Time::deltaTime();
    if (pauseTimer || !isPrescriptEnds) return;
    // Comparing the state before and after the tick finds the one frame in which the time runs
    // out, so the colour is set just once.
    const bool wasExpired = clock.expired;
    clock.Tick(engine::Time::deltaTime());
    if (!timer) return;
    if (clock.expired && !wasExpired) timer->color = engine::Color{0.85f, 0.12f, 0.08f, 1};
    timer->text = clock.Text();
}

} // namespace game

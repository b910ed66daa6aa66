/*
 * Polls the location's game each frame until nothing is left, then waits and runs DialogTrue, the
 * one place where a location ends. From there a trial play goes back to the map, a location with
 * an end screen goes through EndOrdinaryLocation and the others through EndBridgeLocation. The
 * flag stop keeps Update from scheduling the end again, and levelEnded keeps the end from running
 * twice. Between Awake and OnDestroy the object is offered as EndScreenService, so other code can
 * also end the location directly.
 */
#include "progress/end_game.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/prefs_tools.h"
#include "progress/end_screen_controller.h"
#include "progress/hint_count_service.h"
#include "progress/level_game_service.h"
#include "progress/scene_completed_service.h"

#include "engine/base/console.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace game {

namespace {
engine::Scene& ActiveScene() {
    return engine::SceneManager::Get().GetActiveScene();
}
} // namespace

void EndGame::Describe(engine::Fields<EndGame>& f) {
    f.field("dialog", &EndGame::dialog)
        .field("readyToShowEndscreen", &EndGame::readyToShowEndscreen)
        .method("DialogTrue", &EndGame::DialogTrue)
        .method("SheduleOpenWinScreen", &EndGame::SheduleOpenWinScreen);
}

void EndGame::Awake() {
    engine::ProvideService<EndScreenService>(this, gameObject());
}

void EndGame::OnDestroy() {
    engine::WithdrawService<EndScreenService>(this);
}

void EndGame::Update() {
    if (stop || !readyToShowEndscreen) return;
    auto* game = engine::FindService<LevelGameService>();
    if (game && game->NoItemsLeft()) SheduleOpenWinScreen();
}

void EndGame::SheduleOpenWinScreen() {
    // Set before the wait starts; otherwise Update would start another routine on every frame of
    // the delay.
    stop = true;
    StartRoutine(DialogTrueLater(winScreenDelay));
}

engine::Routine EndGame::DialogTrueLater(float seconds) {
    co_await engine::Wait(seconds);
    DialogTrue();
}

bool EndGame::IsEndDialogOpen() const {
    return dialog && dialog->activeInHierarchy();
}

void EndGame::DialogTrue() {
    // When DialogTrue is called directly during the delay, the scheduled call arrives later and
    // ends here.
    if (levelEnded) return;
    levelEnded = true;
    stop = true;
    AppController* app = AppController::Instance.Get();
    if (PrefsTools::IsTryPlayGame()) {
        // A closed location tried after a video: back to the map, nothing scored.
        PrefsTools::IsTryPlayGame() = false;
        if (app) app->MoveToLevel(1, true, "", false);
        return;
    }
    // Clicks are switched off before the scene rules hear of the end and before a screen opens or
    // a scene changes.
    HelpFunctions::IgnoreClicking(true);
    if (auto* rules = engine::FindService<SceneCompletedService>())
        rules->RaiseSceneCompleted(ActiveScene().name());
    Debuger::Log("VORTANE - EndGame - DialogTrue  游戏结束 ");
    // Without an app the end counts as ordinary, since the bridge path needs one to change scenes.
    if (!app || app->ShowEndscreen(ActiveScene().name()))
        EndOrdinaryLocation(app);
    else
        EndBridgeLocation(*app);
}

void EndGame::EndOrdinaryLocation(AppController* app) {
    CountAchievements(app);
    if (!dialog) {
        Debuger::LogWarning("VORTANE - EndGame - DialogTrue : no end screen (dialog) on " +
                            gameObject()->name());
    } else {
        // Activated before scoring, because the controller's Awake caches the scene name and index
        // that the calculation uses.
        dialog->SetActive(true);
        if (auto* screen = dialog->GetComponentInChildren<EndScreenController>(true)) {
            auto* game = engine::FindService<LevelGameService>();
            const bool puzzle = game && game->GameKind() == LevelGameService::Kind::Puzzle;
            const float score = app ? static_cast<float>(app->ScoreValue()) : 0.0f;
            // A puzzle is rated by the time spent, other games by the points collected; without an
            // app the points are 0.
            screen->ScoreAndStarsCalculation(puzzle ? game->TimeSpend() : score);
        }
    }
    if (app) app->SetPlayedLevelsRateCount(app->PlayedLevelsRateCount() + 1);
    engine::Console::Info("弹出评价面板");
}

void EndGame::CountAchievements(AppController* app) {
    if (!app) return;
    auto* game = engine::FindService<LevelGameService>();
    // Puzzles do not count for this achievement, though they do for the one without hints. A
    // missing service adds nothing in either case.
    if (game && game->GameKind() != LevelGameService::Kind::Puzzle && game->CountBlackScreen() == 0)
        app->SetAchivLevelsWithoutBlackScreen(app->AchivLevelsWithoutBlackScreen() + 1);
    auto* hints = engine::FindService<HintCountService>();
    if (hints && hints->CountHint() == 0) app->SetAchivLevelsWithoutHint(app->AchivLevelsWithoutHint() + 1);
}

void EndGame::EndBridgeLocation(AppController& app) {
    const int level = ActiveScene().buildIndex();
    HelpFunctions::SetStarsForLevel(level, 3);
    // The end screen stores this progress for ordinary locations; none opens here, so it is done
    // by hand.
    app.SetMaxPlayedLevel(app.LastPlayedLevel() + 1);
    // Off the route the bridge counts as passed; on it, the route must go on.
    const bool advanced = !app.CheckOnRoute() || app.SetCurrentStep();
    // Build indexes start at zero, so with 20 scenes the last one is 19.
    const int loadingScreen = engine::SceneManager::Get().sceneCountInBuildSettings() - 1;
    // A route that did not advance leads to the last scene. Otherwise the next build index follows
    // when the map is skipped, and the map itself when it is not.
    if (!advanced)
        app.MoveToLevel(loadingScreen, false, "", false);
    else if (app.IsSkipMap())
        app.MoveToLevel(level + 1, false, app.GetLocationOnRoute(), false);
    else
        app.MoveToLevel(1, true, "", false);
}

} // namespace game

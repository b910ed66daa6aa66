#pragma once
#include "engine/core/registry.h"
// A small game for the end of a location: the pre-menu with the application object, the main
// menu, one location "Kitchen" (level number 2) whose GameController carries EndGame and whose
// end screen has stars, a score text, a three-strip star counter, the help tour's targets and
// its panel, and the loading screen. The location's game is a stand-in the test drives; the
// bubbles of the help tour are made from a template whose component records each call.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/kivo_player.h"
#include "app/popup_bubble.h"
#include "app/prefs_tools.h"
#include "harness/engine_harness.h"
#include "progress/end_game.h"
#include "progress/end_screen_controller.h"
#include "progress/hint_count_service.h"
#include "progress/level_game_service.h"
#include "progress/scene_completed_service.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/sprite.h"
#include "engine/io/player_prefs.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace progress_test {

// The location's game as the end of the level sees it.
struct StubGame : game::LevelGameService {
    Kind kind = Kind::Find;
    bool noItemsLeft = false;
    float timeSpend = 0;
    int countBlackScreen = 0;
    int savedPlayedItems = 0;
    Kind GameKind() const override { return kind; }
    bool NoItemsLeft() const override { return noItemsLeft; }
    float TimeSpend() const override { return timeSpend; }
    int CountBlackScreen() const override { return countBlackScreen; }
    void SavePlayedItemsToPrefs() override { ++savedPlayedItems; }
};

struct StubHints : game::HintCountService {
    int countHint = 0;
    int CountHint() const override { return countHint; }
};

struct StubRules : game::SceneCompletedService {
    std::vector<std::string> completed;
    void RaiseSceneCompleted(const std::string& sceneName) override { completed.push_back(sceneName); }
};

// What the help tour asked the bubble template for, one entry per bubble made.
struct BubbleCall {
    std::string bubble, target, text;
    float hideTimeInSecond;
    game::BubbleArrowPosition position;
    float scale;
    bool setParentToCanvas;
};
std::vector<BubbleCall>& BubbleCalls();

struct Location {
    // Attributes of the game-map entry (bridge="yes").
    std::string map;
    // Attributes of the level file's scene element; none: no level file (not registered).
    std::optional<std::string> level = R"(baseScore="10000" itemScore="100" baseTime="300")";
    // The route file's points; none: no route.
    std::string route;
    bool starCounter = true;
};

// One run of the small game; tests of a table make one per case.
class ProgressGame {
public:
    testing_support::EngineHarness h;
    StubGame game;
    StubHints hints;
    StubRules rules;

    ProgressGame();
    ~ProgressGame();
    ProgressGame(const ProgressGame&) = delete;
    ProgressGame& operator=(const ProgressGame&) = delete;

    void Write(const Location& location);
    // Loads the pre-menu, then the location, and provides the stand-in game and rules.
    void Start(const Location& location = {});

    game::AppController& App() const { return *game::AppController::Instance.Get(); }
    game::EndGame& End() const;
    engine::GameObject* EndScreen() const;
    game::EndScreenController& Screen() const;
    engine::GameObject* Child(const std::string& path) const;
    std::string ActiveScene() const { return engine::SceneManager::Get().GetActiveScene().name(); }
    static int Pref(const std::string& key, int fallback = -100) {
        return engine::PlayerPrefs::GetInt(key, fallback);
    }

    // The sprites the fixture gives the end screen, by stars shown.
    engine::SpriteRef starSprites[4];
};

class ProgressFixture : public ::testing::Test, public ProgressGame {};

// Registers the fixture's own components (the recording bubble).
void RegisterFixtureTypes(engine::ComponentRegistry& registry);

} // namespace progress_test

#pragma once
// A small game with a stand: the pre-menu with the application object, the main menu with a
// stand panel of two rows (Workshop, Kitchen: a picture with its lock, a first-pass and an
// in-time reward each, a separator), the two locations, each with an end screen whose stand
// row holds both locations' rows, and the loading screen. The stand file gives both
// locations rewards and the Workshop a time limit of 240 s.
#include "app/app_controller.h"
#include "harness/engine_harness.h"
#include "progress/stand_item_controller.h"
#include "progress/stand_row_manager.h"

#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"

#include <gtest/gtest.h>
#include <string>

namespace progress_test {

struct StandSetup {
    // The route file's points; empty: no route.
    std::string route;
    // Rewards of the stand file; the Kitchen's two by default.
    std::string standRewards = R"(<reward location="Workshop" timeout="240"/><reward location="Workshop"/>
      <reward location="Kitchen"/><reward location="Kitchen"/>)";
};

class StandGame {
public:
    testing_support::EngineHarness h;
    // The pictures the fixture gives every reward: earned item, earned indicator.
    engine::SpriteRef itemSprite = engine::Sprite::Create("Images/stand_item", {0, 0, 8, 8});
    engine::SpriteRef indicatorSprite = engine::Sprite::Create("Images/stand_mark", {0, 0, 8, 8});

    StandGame();
    ~StandGame();
    StandGame(const StandGame&) = delete;
    StandGame& operator=(const StandGame&) = delete;

    void Write(const StandSetup& setup = {});
    // Loads the pre-menu, then `scene` (of the game Write wrote); the stand's pictures are
    // given before any opens.
    void Start(const std::string& scene);
    // Shows the main menu's stand panel and lets its rewards look at the progress.
    void OpenStand();
    void CloseStand();

    game::AppController& App() const { return *game::AppController::Instance.Get(); }
    static engine::GameObject* Object(const std::string& path);
    static game::StandItemController& Reward(const std::string& path);
    static game::StandRowManager& Row(const std::string& path);
    std::string ActiveScene() const;
    std::string AnalyticsRecord() const;

private:
    void GivePictures() const;
};

class StandFixture : public ::testing::Test, public StandGame {};

} // namespace progress_test

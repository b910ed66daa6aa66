// The demo's game map, level files, route and stand read as one game.
#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "harness/engine_harness.h"

#include "engine/core/scene_manager.h"

#include <gtest/gtest.h>
#include <set>

using game::AppController;
using game::AudioManager;

namespace {

// Every test loads the demo's real content through PreMenu and works on the application object
// found there. The harness is a member, so it is built before SetUp and still alive during
// TearDown.
struct DemoContentTest : ::testing::Test {
    testing_support::EngineHarness h{testing_support::DemoContent()};
    AppController* app = nullptr;
    void SetUp() override {
        AppController::isDebugBuild() = true;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use `app`
        // without checking it again.
        ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        app = AppController::Instance.Get();
        ASSERT_NE(app, nullptr);
        // The harness is no development build: look again as one.
        AppController::isDebugBuild() = true;
        app->FillLevelsData();
        app->LoadRoute();
    }
    // These switches are static and outlive the harness; left changed, they would carry over into
    // whichever test runs next in the process.
    void TearDown() override {
        AppController::isDebugBuild() = false;
        game::Debuger::EnableLog() = true;
        game::Debuger::EnableTime() = true;
    }
};

TEST_F(DemoContentTest, EveryLocationIsRegisteredInBuildOrderWithoutAProblem) {
    EXPECT_EQ(h.Problems(), "");
    auto& build = h.engine().scenes().buildList();
    ASSERT_EQ(app->LevelsData.Count(), 10);
    // Ten locations and three other scenes make 13 entries. As the locations start at index 2,
    // they fill 2 to 11, which leaves two scenes before them and one after.
    ASSERT_EQ(static_cast<int>(build.size()), app->LevelsData.Count() + 3);
    for (int p = 0; p < app->LevelsData.Count(); ++p) {
        const std::string& name = app->LevelsData.Names()[static_cast<size_t>(p)];
        // The position in the level data and the build index differ by a fixed 2: the first
        // location is scene 2 and the tenth is scene 11. Reordering either list alone breaks this.
        EXPECT_EQ(build[static_cast<size_t>(p + 2)].name, name) << "level number " << p + 2;
        EXPECT_EQ(app->GetLevelParameters(name).FolderName(), name);
        EXPECT_FALSE(AppController::GetLocationType(name).empty()) << name;
    }
}

TEST_F(DemoContentTest, TheRouteVisitsTheMapAndTheStandRewardsEveryLocation) {
    ASSERT_TRUE(app->hasRoute);
    EXPECT_GE(app->route.size(), 10u);
    EXPECT_LE(app->route.size(), 14u);
    std::set<std::string> visited, steps;
    for (auto& step : app->route) {
        EXPECT_TRUE(app->LevelsData.Contains(step.location())) << step.step();
        for (auto& name : step.showOnMap())
            EXPECT_TRUE(app->LevelsData.Contains(name)) << step.step() << " shows " << name;
        for (auto& name : step.hideOnMap())
            EXPECT_TRUE(app->LevelsData.Contains(name)) << step.step() << " hides " << name;
        visited.insert(step.location());
        // insert reports false in `second` when the name is already in the set, so a repeated step
        // name fails here.
        EXPECT_TRUE(steps.insert(step.step()).second) << "step names are unique: " << step.step();
    }
    EXPECT_EQ(visited.size(), 10u) << "every location is on the story";
    // With ten distinct locations this needs at least eleven steps, one more than the lower bound
    // checked above.
    EXPECT_LT(visited.size(), app->route.size()) << "some locations are visited twice";
    for (auto& name : app->LevelsData.Names())
        EXPECT_GT(AppController::GetAchievementsCount(name), 0) << name;
    EXPECT_FALSE(app->ShowEndscreen("HarbourStreet")) << "the bridge";
    EXPECT_EQ(app->GetLevelParameters("Attic").ItemsToFind(), 12) << "six pairs";
}

TEST_F(DemoContentTest, TheApplicationObjectHasTheDemosEffectsAndMusic) {
    auto* audio = app->GetAudioManager();
    ASSERT_NE(audio, nullptr);
    struct {
        // A pointer to member lets one loop check all six sources; each row pairs a source with
        // the path its clip must have.
        engine::Ref<engine::AudioSource> AudioManager::*source;
        const char* clip;
    } effects[] = {
        {&AudioManager::MenuButonSource, "Sounds/menubutton"}, {&AudioManager::HintSource, "Sounds/hint"},
        {&AudioManager::PenaltySource, "Sounds/penalty"},      {&AudioManager::FoundSource, "Sounds/found"},
        {&AudioManager::ClickSource, "Sounds/click"},          {&AudioManager::RotateSource, "Sounds/rotate"},
    };
    for (auto& e : effects) {
        // Fatal checks come before each dereference, so an unset source or clip ends the test with
        // its name instead of a crash.
        ASSERT_TRUE(audio->*e.source) << e.clip;
        auto clip = (audio->*e.source)->clip();
        ASSERT_NE(clip, nullptr) << e.clip << " is a sound of the demo";
        EXPECT_EQ(clip->path(), e.clip);
        EXPECT_FALSE((audio->*e.source)->loop) << e.clip;
    }
    EXPECT_EQ(audio->SpecificSource.size(), 4u);
    // The current music is read only after one frame has run, which gives the objects of the scene
    // the chance to start it.
    h.Step();
    ASSERT_NE(audio->CurrentMusic(), nullptr) << "the demo shows its map first: the menu music";
    EXPECT_EQ(audio->CurrentMusic()->path(), "Sounds/map_loop");
    EXPECT_TRUE(audio->BackgroundSource->loop);
    // The numbers are build indices, so 2 and 3 are the first two locations and not the second and
    // third.
    for (auto [levelNum, music] : {std::pair{2, "Sounds/workshop_loop"}, {3, "Sounds/kitchen_loop"}}) {
        auto clip = app->GetMusicForLevel(levelNum);
        ASSERT_NE(clip, nullptr) << music;
        EXPECT_EQ(clip->path(), music);
    }
}

} // namespace

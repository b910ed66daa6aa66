// What every scene load does: the level-start event, the progress keys of a location (and
// nothing of them for the menu), a fresh score, the scene's rules, and the didSceneLoad rule
// that may take the opening over; the first location's zoom explanation.
#include "flow_fixture.h"

#include "app/help_functions.h"

#include "engine/core/engine.h"
#include "engine/io/player_prefs.h"

#include <filesystem>

using app_test::FakeLogic;
using app_test::FakeRules;
using app_test::FlowFixture;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

struct SceneLoadedTest : FlowFixture {};

TEST_F(SceneLoadedTest, ALocationRecordsWhereThePlayerIsAndTheMenuDoesNot) {
    auto& app = Boot();
    // The rows share one app and one store, so their order matters: each states the keys after all
    // loads so far. Going from level 7 back to level 4 moves both last-played keys to 4, leaves
    // the maximum at 7 and raises the ad counter from 1 to 2, while the menu and the loading
    // screen leave all four numbers alone.
    struct {
        const char* what;
        int levelNum;
        const char* scene;
        int last, lastGame, max, scenesSinceAd;
    } steps[] = {
        {"level 7 from a fresh store", 7, "F", 7, 7, 7, 1},
        {"the menu changes none of them", 1, "MainMenu", 7, 7, 7, 1},
        {"an earlier location keeps the maximum", 4, "C", 4, 4, 7, 2},
        {"the loading screen is no location", 8, "LoadScreen", 4, 4, 7, 2},
    };
    for (auto& s : steps) {
        // The score fields are spoilt before every load, so the reset checked below must come from
        // this load. The reset holds for the menu and the loading screen too, unlike the progress
        // keys.
        app.scoreValue = 1200;
        app.scoreMultiplierValue = 3;
        app.trickCounter = 4;
        Request(s.levelNum);
        Settle();
        // This stops the test if the load ended elsewhere, since the remaining checks would then
        // describe another scene.
        ASSERT_EQ(ActiveScene(), s.scene) << s.what;
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt("LastPlayedLevel", -1), s.last) << s.what;
        EXPECT_EQ(PlayerPrefs::GetInt("LastPlayedGameLevel", -1), s.lastGame) << s.what;
        EXPECT_EQ(PlayerPrefs::GetInt("MaxPlayedLevel", -1), s.max) << s.what;
        EXPECT_EQ(PlayerPrefs::GetInt("ScenesPlayedFromLastAD", -1), s.scenesSinceAd) << s.what;
        // The app's own getters must agree with the store, not just with each other.
        EXPECT_EQ(app.LastPlayedLevel(), s.last) << s.what;
        EXPECT_EQ(app.MaxPlayedLevel(), s.max) << s.what;
        EXPECT_EQ(app.scoreValue, 0) << s.what;
        // The multiplier's neutral value is 1, not 0 like the other two.
        EXPECT_EQ(app.scoreMultiplierValue, 1) << s.what;
        EXPECT_EQ(app.trickCounter, 0) << s.what;
    }
}

TEST_F(SceneLoadedTest, TheLevelStartEventNamesTheStepWhileTheRouteLasts) {
    RouteXml(R"(<route><routePoint step="one" location="A"/><routePoint step="two" location="C"/></route>)");
    // This becomes the PassCount of 2 in C's event; D has no such key and reports 0.
    PlayerPrefs::SetInt("FindGameC", 2);
    auto& app = Boot();
    Develop();
    app.JumpToStep("two");
    Enter("C");
    // While a step is current its name follows the location as "C #two". LevelIndex is the scene's
    // level number, 4 for C as in the progress test.
    EXPECT_TRUE(Logged("Log Event EventLevelStart with parameters:\n{LevelName, C #two}\n{LevelIndex, 4}\n"
                       "{PassCount, 2}\n"));
    // Step "two" is the last of the route. After this call the next load is logged under the other
    // event name and its LevelName carries no step.
    app.SetCurrentStep();
    Enter("D");
    EXPECT_TRUE(Logged("Log Event EventLevelStartAfterRouteEnded with parameters:\n{LevelName, D}\n"
                       "{LevelIndex, 5}\n{PassCount, 0}\n"));
}

TEST_F(SceneLoadedTest, WithoutARouteEveryLevelStartsAfterTheRoute) {
    Boot();
    Develop();
    Enter("MainMenu");
    // The menu sends a level-start event as well, with index 1, though it records no progress.
    EXPECT_TRUE(Logged("Log Event EventLevelStartAfterRouteEnded with parameters:\n{LevelName, MainMenu}\n"
                       "{LevelIndex, 1}\n{PassCount, 0}\n"));
}

TEST_F(SceneLoadedTest, TheMapChooserScrollsToTheLastLocation) {
    Scene("MainMenu", R"(<object name="MapScrollPanel"><object name="SelectLevelScrollView">)"
                      R"(<CarouselRecorder/></object></object>)");
    auto& app = Boot();
    // Locations begin at level 2 and buttons at 0, so level 5 gives button 5 - 2 = 3. Level 7
    // would give 5 but wraps to 0.
    struct {
        int lastPlayedGameLevel;
        int button;
    } cases[] = {{2, 0}, {5, 3}, {7, 0}}; // after the last location (7) it starts over
    for (auto& c : cases) {
        // Set before the menu loads, because the scrolling happens during the load. Entering the
        // menu does not overwrite the key, so every case starts from its own number.
        app.SetLastPlayedGameLevel(c.lastPlayedGameLevel);
        Enter("MainMenu");
        auto* carousel = Find<app_test::CarouselRecorder>("MapScrollPanel/SelectLevelScrollView");
        ASSERT_NE(carousel, nullptr) << h.Problems();
        EXPECT_EQ(carousel->button, c.button) << c.lastPlayedGameLevel;
    }
}

// The rules and the opening, with stand-ins for the dispatcher and the game logic.
struct OpeningCase {
    // Printed with a failed check to tell which row it was.
    const char* what;
    const char* scene;        // where the scene is loaded
    const char* level;        // its level file ("" for none)
    bool dispatcher;          // the scene has a rule dispatcher
    bool cancelStandard;      // what its didSceneLoad answers
    const char* loaded;       // the rules loaded ("" for none)
    bool raised;              // didSceneLoad was raised
    bool cancelStandardLogic; // the logic was told to skip its start
};

// Each row runs as a test of its own with a new fixture, so files written for one row do not reach
// the next.
struct OpeningTest : FlowFixture, ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningTest, RulesAndOpening) {
    const OpeningCase& c = GetParam();
    // Without a dispatcher the text is empty and the row's cancelStandard has no effect. Otherwise
    // it becomes, for example, <FakeRules cancelStandard="true"/>.
    const std::string dispatcher = c.dispatcher ? std::string("<FakeRules cancelStandard=\"") +
                                                      (c.cancelStandard ? "true" : "false") + "\"/>"
                                                : "";
    Scene(c.scene, "<object name=\"GameController\">" + dispatcher + "<FakeLogic/></object>");
    // The level file is found by the scene's name, C.xml for scene C, while the rules are chosen
    // by the name written inside it, CArt.
    const std::string levelFile = "Resources/Levels/" + std::string(c.scene) + ".xml";
    // An empty level stands for no file at all, not for an empty file. Removing a path that does
    // not exist is no error, so it does not matter whether the fixture had put one there.
    if (std::string(c.level).empty())
        std::filesystem::remove(h.contentDir() / levelFile);
    else
        h.WriteContent(levelFile, c.level);
    Boot();
    Develop();
    Enter(c.scene);
    // This may be null, as in the row without a dispatcher, so only the logic is required below.
    auto* rules = Find<FakeRules>("GameController");
    auto* logic = Find<FakeLogic>("GameController");
    ASSERT_NE(logic, nullptr) << h.Problems();
    // A load is recorded as scene and rules, here "C in CArt". With no rules expected, the list
    // must be empty.
    const std::vector<std::string> noLoads, oneLoad{std::string(c.scene) + " in " + c.loaded};
    if (rules) {
        EXPECT_EQ(rules->loaded, std::string(c.loaded).empty() ? noLoads : oneLoad) << c.what;
        EXPECT_EQ(rules->raised.size(), c.raised ? 1u : 0u) << c.what;
        // The event names the scene and not the rules, so it reads "didSceneLoad in C" even when
        // CArt was loaded.
        if (c.raised) {
            EXPECT_EQ(rules->raised.front(), std::string("didSceneLoad in ") + c.scene);
        }
    }
    // This is the dispatcher's answer as it reached the logic. It is true only where the event was
    // raised and the rule cancelled the standard start.
    EXPECT_EQ(logic->cancelStandardLogic, c.cancelStandardLogic) << c.what;
    // The line depends on the level file alone: it is logged even when the file names no rules.
    EXPECT_EQ(Logged("textAsset is OK"), !std::string(c.level).empty()) << c.what;
}

// The first two rows differ only in the rule's answer. The third and fourth load no rules and
// still have the event raised and its answer obeyed, so the event must not be made to depend on
// loaded rules.
INSTANTIATE_TEST_SUITE_P(
    Scenes, OpeningTest,
    ::testing::Values(OpeningCase{"a rule takes the opening over", "C", R"(<scene name="CArt"/>)", true, true,
                                  "CArt", true, true},
                      OpeningCase{"a rule that leaves the standard start", "C", R"(<scene name="CArt"/>)",
                                  true, false, "CArt", true, false},
                      OpeningCase{"a level file without a folder loads no rules", "C",
                                  R"(<scene game_type="list"/>)", true, true, "", true, true},
                      OpeningCase{"no level file: no rules, the event still asked", "C", "", true, true, "",
                                  true, true},
                      OpeningCase{"no dispatcher: nothing to ask", "C", R"(<scene name="CArt"/>)", false,
                                  false, "", false, false}));

TEST_F(SceneLoadedTest, ThePreMenuRaisesNoOpening) {
    h.WriteContent("Scenes/PreMenu.xml", R"(<scene name="PreMenu">
  <object name="AppController">
    <AppController/><KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/><AudioManager/><ADsManager/>
  </object>
  <object name="GameController"><FakeRules cancelStandard="true"/><FakeLogic/></object>
</scene>)");
    Boot();
    EXPECT_TRUE(Find<FakeRules>("GameController")->raised.empty());
    EXPECT_FALSE(Find<FakeLogic>("GameController")->cancelStandardLogic);
}

TEST_F(SceneLoadedTest, TheFirstLocationExplainsZoomingOnce) {
    // Both scenes have the same logic and panel, so only being the first location can make the
    // difference.
    Scene("A", R"(<object name="GameController"><FakeLogic/></object><object name="ZoomInfoPanel"/>)");
    Scene("B", R"(<object name="GameController"><FakeLogic/></object><object name="ZoomInfoPanel"/>)");
    Boot();
    // Going to B first also shows that a visit elsewhere does not use up the explanation.
    Enter("B");
    EXPECT_FALSE(Find<FakeLogic>("GameController")->ignoring) << "only the first location explains";
    EXPECT_FALSE(PlayerPrefs::HasKey("ZoomInfoWasShown"));
    Enter("A");
    EXPECT_TRUE(Find<FakeLogic>("GameController")->ignoring) << "taps wait until the panel lets them through";
    EXPECT_EQ(PlayerPrefs::GetInt("ZoomInfoWasShown", 0), 1);
    ASSERT_NE(GameObject::Find("ZoomInfoPanel"), nullptr);
    // Loading the same location again gives a new logic and a new panel; only the stored key tells
    // this visit from the first.
    Enter("A");
    EXPECT_EQ(GameObject::Find("ZoomInfoPanel"), nullptr) << "a later visit hides it";
    EXPECT_FALSE(Find<FakeLogic>("GameController")->ignoring);
}

TEST_F(SceneLoadedTest, AnOpeningRuleLeavesTheZoomExplanationForLater) {
    Scene("A", R"(<object name="GameController"><FakeRules cancelStandard="true"/><FakeLogic/></object>)"
               R"(<object name="ZoomInfoPanel"/>)");
    Boot();
    Enter("A");
    EXPECT_TRUE(Find<FakeLogic>("GameController")->cancelStandardLogic);
    EXPECT_FALSE(Find<FakeLogic>("GameController")->ignoring);
    // The key stays unwritten when a rule takes the opening, so a later visit to A can still
    // explain zooming.
    EXPECT_FALSE(PlayerPrefs::HasKey("ZoomInfoWasShown"));
}

TEST_F(SceneLoadedTest, TheHelpFunctionsReachTheScenesLogicWhileItLives) {
    Scene("C", R"(<object name="GameController"><FakeLogic/></object>)");
    Boot();
    Enter("C");
    // The pointer is good only until the next Enter, which destroys the scene's objects, so it is
    // not used after D loads.
    auto* logic = Find<FakeLogic>("GameController");
    game::HelpFunctions::PauseGame(true);
    EXPECT_TRUE(logic->paused);
    game::HelpFunctions::PauseGame(false);
    EXPECT_FALSE(logic->paused);
    game::HelpFunctions::SetPrescriptEnd();
    EXPECT_TRUE(logic->prescriptEnded);
    Enter("D");
    EXPECT_EQ(engine::FindService<game::SceneGameLogic>(), nullptr) << "a scene without a logic has none";
    // With no logic to reach, the call has to return quietly. There is nothing to compare; a crash
    // here is what would fail the test.
    game::HelpFunctions::PauseGame(true);
}

} // namespace

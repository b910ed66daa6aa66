// A location's opening as the game runs it: the scene flow loads the location, its level file
// names the rules' folder, the dispatcher reads them, and a didSceneLoad rule with
// cancelstd="yes" leaves the find game waiting for the rules instead of starting its search.
#include "play_fixture.h"

#include "app/help_functions.h"
#include "app/scene_game_logic.h"
#include "app/scene_rules.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

using play_test::Location;
using play_test::PlayFixture;

namespace {

// One opening and what it should lead to. The text in what is used only in failure messages, to
// tell the cases apart.
struct OpeningCase {
    const char* what;
    const char* rules; // the location's rule file ("" for none)
    bool folder;       // the level file names the rules' folder
    bool cancelStandardLogic;
    bool ranOpening; // the rule's action ran
};

// Unlike Play, Travel neither loads the rules itself nor calls InitGameLogic. The scene flow has
// to do the loading, and the test can look at the logic before the search starts.
struct SceneOpeningTest : PlayFixture, ::testing::WithParamInterface<OpeningCase> {
    // Boots, then asks the scene flow for the location as the menu would.
    game::GameLogicFind& Travel(const OpeningCase& c) {
        Location loc;
        loc.logic = "allActiveItems=\"" + play_test::Refs("a b c") + "\" firstElements=\"" +
                    play_test::Refs("a b c") + "\"";
        Write(loc);
        // Must follow Write, which has already written a level file with name="Kitchen". This one
        // replaces it and has no name attribute, so nothing points to the rules' folder.
        if (!c.folder)
            h.WriteContent("Resources/Levels/Kitchen.xml", R"(<scene game_type="list" items_to_find="3"/>)");
        // An empty string writes no gameplay.xml at all, rather than a file without rules.
        if (*c.rules) Rules(c.rules);
        EXPECT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
        game::Debuger::EnableLog() = true;
        // 2 is Kitchen's place in the build list that Write lays down: PreMenu 0, MainMenu 1,
        // Kitchen 2.
        App().MoveToLevel(2, false, "", false);
        h.StepSeconds(0.3);
        EXPECT_EQ(h.engine().scenes().GetActiveScene().name(), "Kitchen") << h.Problems();
        auto* logic = game::GameLogicFind::Instance.Get();
        // The function returns a reference, so it cannot go on without the logic; the exception
        // ends the test as a failure.
        if (!logic) throw std::runtime_error("no find logic: " + h.Problems());
        GiveSprites();
        return *logic;
    }
};

TEST_P(SceneOpeningTest, TheOpeningRuleDecidesHowTheSearchStarts) {
    const OpeningCase& c = GetParam();
    game::GameLogicFind& logic = Travel(c);
    EXPECT_EQ(logic.cancelStandardLogic, c.cancelStandardLogic) << c.what;
    EXPECT_EQ(game::GamePlayManager::Instance->isFlag("opened"), c.ranOpening) << c.what;
    // cancelStandardLogic has to be read before this call, because InitGameLogic uses it up: the
    // flag is true after the load and false again once the standard start has been skipped.
    logic.InitGameLogic();
    if (c.cancelStandardLogic) {
        EXPECT_TRUE(logic.activeItems.empty()) << c.what << ": the rules choose what is found";
        EXPECT_TRUE(logic.ignoreClickCounting) << c.what;
        EXPECT_FALSE(logic.cancelStandardLogic) << c.what << ": skipped once";
    } else {
        // Chosen joins selectedItems and activeItems, so the three objects are counted whether or
        // not they have reached the panel yet.
        EXPECT_EQ(Chosen(logic).size(), 3u) << c.what << ": the standard search starts";
    }
}

// The first and last cases share one rule text and differ only in the level file, so the folder
// alone decides between them. A rule with scene="" applies to Kitchen; one for "Attic" does not
// even set its flag.
INSTANTIATE_TEST_SUITE_P(
    Rules, SceneOpeningTest,
    ::testing::Values(
        OpeningCase{
            "the opening rule takes over",
            R"(<rule event="didSceneLoad" scene="" cancelstd="yes"><action type="setflag" actor="opened"/></rule>)",
            true, true, true},
        OpeningCase{"an opening that leaves the standard start",
                    R"(<rule event="didSceneLoad" scene=""><action type="setflag" actor="opened"/></rule>)",
                    true, false, true},
        OpeningCase{
            "an opening for another scene is not this one's",
            R"(<rule event="didSceneLoad" scene="Attic" cancelstd="yes"><action type="setflag" actor="opened"/></rule>)",
            true, false, false},
        OpeningCase{"no rule file", "", true, false, false},
        OpeningCase{
            "a level file without the folder reads no rules",
            R"(<rule event="didSceneLoad" scene="" cancelstd="yes"><action type="setflag" actor="opened"/></rule>)",
            false, false, false}));

TEST_F(PlayFixture, TheHelpFunctionsPauseAndReleaseTheFindGame) {
    game::GameLogicFind& logic = Play(Location{});
    game::HelpFunctions::PauseGame(true);
    EXPECT_TRUE(logic.pauseScoreTimer);
    game::HelpFunctions::PauseGame(false);
    EXPECT_FALSE(logic.pauseScoreTimer);
    // Cleared by hand, so that the true value below can come only from SetPrescriptEnd.
    logic.isPrescriptEnds = false;
    game::HelpFunctions::SetPrescriptEnd();
    EXPECT_TRUE(logic.isPrescriptEnds);
    EXPECT_TRUE(h.LoadScene("MainMenu"));
    EXPECT_EQ(engine::FindService<game::SceneGameLogic>(), nullptr) << "the menu has no logic to pause";
    EXPECT_EQ(engine::FindService<game::SceneRules>(), nullptr) << "nor rules to raise";
}

} // namespace

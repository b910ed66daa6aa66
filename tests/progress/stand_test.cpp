// The stand: which rewards a location has earned, the sparkle of a reward seen earned for the
// first time, the locks of locations not reached, the end screen's single row and the starts
// of a location from the stand.
#include "progress/stand_fixture.h"
#include "progress/stand_progress.h"

#include "app/help_functions.h"
#include "app/kivo_player.h"

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "engine/widgets/button.h"

namespace {

using engine::PlayerPrefs;
using progress_test::StandFixture;
using progress_test::StandGame;
using progress_test::StandSetup;

// Object paths start at the scene's root object, so the Kitchen's row is reached from here too, as
// kPanel + "/KitchenRow".
const std::string kPanel = "DialogCanvas/MainStandPanel";
const std::string kWorkshop = kPanel + "/WorkshopRow";
// The index is a reward's kind: RewardPath takes it and the earned flags below are listed in the
// same order, so 3 is the timed reward. The order must not change on one side alone.
const char* kKinds[] = {"FirstPass", "SecondPass", "Stars", "Clock"};
const std::string kRoute =
    R"(<routePoint step="s1" location="Workshop"/><routePoint step="s2" location="Kitchen"/>)";

// A reward's object is named after its row without the last three letters, which must be "Row".
// For ".../WorkshopRow" and kind 0, substr starts after the last slash and takes 11 - 3 = 8
// letters, "Workshop", which gives ".../WorkshopRow/Workshop_FirstPass".
std::string RewardPath(const std::string& row, int kind) {
    return row + "/" + row.substr(row.rfind('/') + 1, row.size() - row.rfind('/') - 4) + "_" + kKinds[kind];
}

// What one reward shows: its picture and its indicator earned.
struct Shown {
    // Kept apart so that a failure tells which of the two pictures is wrong.
    bool item, indicator;
};

// Compares with the sprites the fixture handed out, so the scene must have been started by this
// same game. The reward and its "Mark" child are used unchecked: a wrong path stops the test run
// rather than failing one expectation.
Shown ShownOf(const StandGame& game, const std::string& path) {
    auto* reward = StandGame::Object(path);
    return {reward->GetComponent<engine::Image>()->sprite == game.itemSprite,
            reward->FindChild("Mark")->GetComponent<engine::Image>()->sprite == game.indicatorSprite};
}

// The rows separate the four conditions: two finishes earn the second pass without the stars,
// three stars come with a single finish, and so does the in-time reward. A reward that looked at a
// neighbour's value would fail in at least one row.
TEST(StandEarned, EachKindFollowsItsOwnStoredValue) {
    struct Case {
        const char* what;
        int passes, stars, inTime;
        bool earned[4]; // first pass, second pass, three stars, in time
    } cases[] = {
        {"never finished", 0, -1, 0, {false, false, false, false}},
        {"finished once with 2 stars, not in time", 1, 2, 0, {true, false, false, false}},
        {"finished twice", 2, 2, 0, {true, true, false, false}},
        {"three stars on the first finish", 1, 3, 0, {true, false, true, false}},
        {"in time on the first finish", 1, 1, 1, {true, false, false, true}},
        {"everything", 3, 3, 1, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each row, because the rewards must look at that row's values from a scene
        // started after they were stored.
        StandGame game;
        game.Write();
        // Passes are stored under the location's name, stars and in-time under its level number, 2
        // for the Workshop. A zero count is left out, so the first row tests absent keys rather
        // than stored zeros.
        if (c.passes > 0) PlayerPrefs::SetInt("FindGameWorkshop", c.passes);
        // Here -1 means not stored, since 0 would be a star count of its own.
        if (c.stars >= 0) PlayerPrefs::SetInt("Stars_L2", c.stars);
        if (c.inTime) PlayerPrefs::SetInt("FindInTime2", 1);
        game.Start("MainMenu");
        game.OpenStand();
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(kKinds[kind]);
            const std::string path = RewardPath(kWorkshop, kind);
            // The reward's own answer and both pictures are checked, as the logic can be right
            // while the look was not refreshed.
            EXPECT_EQ(StandGame::Reward(path).IsEarned(), c.earned[kind]);
            const Shown shown = ShownOf(game, path);
            EXPECT_EQ(shown.item, c.earned[kind]) << "the reward's picture";
            EXPECT_EQ(shown.indicator, c.earned[kind]) << "its indicator's earned look";
        }
        // The Kitchen's progress is its own.
        EXPECT_FALSE(ShownOf(game, RewardPath(kPanel + "/KitchenRow", 0)).item);
    }
}

TEST_F(StandFixture, TheRewardsLookAFrameAfterThePanelOpens) {
    Write();
    PlayerPrefs::SetInt("FindGameWorkshop", 1);
    Start("MainMenu");
    // The panel is switched on directly because OpenStand also lets the rewards look, which would
    // hide the moment tested here.
    Object(kPanel)->SetActive(true);
    EXPECT_FALSE(ShownOf(*this, RewardPath(kWorkshop, 0)).item);
    h.Step(2);
    EXPECT_TRUE(ShownOf(*this, RewardPath(kWorkshop, 0)).item);
}

TEST_F(StandFixture, TheSparkleShowsTheFirstTimeARewardIsSeenEarnedAndNeverAgain) {
    Write();
    PlayerPrefs::SetInt("FindGameWorkshop", 1);
    Start("MainMenu");
    const std::string first = RewardPath(kWorkshop, 0);
    // Fetched while the panel is still closed; the same object is then followed through each
    // reopening.
    auto* sparkle = Object(first + "/Sparkle");
    OpenStand();
    EXPECT_TRUE(sparkle->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("Workshop_FirstPass"), 1) << "stored under the reward's object name";
    EXPECT_FALSE(Object(RewardPath(kWorkshop, 1) + "/Sparkle")->activeSelf()) << "not earned: no sparkle";

    // Seen again: the panel opens once more, then after the store was closed and reopened.
    sparkle->SetActive(false);
    // The sparkle was switched off by hand just before, so if it is on after the reopening, the
    // reward itself must have shown it again.
    CloseStand();
    OpenStand();
    EXPECT_FALSE(sparkle->activeSelf());
    CloseStand();
    // Closing and reopening the store drops what was held in memory, so a key found afterwards was
    // read from the data directory.
    h.engine().prefs().Close();
    // Asserted, because the checks below mean nothing without an open store.
    ASSERT_TRUE(h.engine().prefs().Open(h.dataDir()));
    EXPECT_EQ(PlayerPrefs::GetInt("Workshop_FirstPass"), 1) << "the key reached the file";
    OpenStand();
    EXPECT_FALSE(sparkle->activeSelf());

    // A reward earned later sparkles on its own first sight.
    CloseStand();
    // A count of 2 newly earns the second pass, while the first pass has already been seen. It is
    // stored while the panel is closed, so the next opening is its first sight.
    PlayerPrefs::SetInt("FindGameWorkshop", 2);
    OpenStand();
    EXPECT_TRUE(Object(RewardPath(kWorkshop, 1) + "/Sparkle")->activeSelf());
}

// A table of where the player is: the Kitchen (level number 3) locked or open.
struct LockCase {
    const char* what;
    // An empty text writes no route, and then the highest level reached decides.
    std::string route;
    int maxPlayedLevel; // stored before the start; 0: none
    const char* step;   // the route's current step; null: the first
    bool kitchenLocked;
};

// Without a route the Kitchen opens once the stored level reaches its own number: 2 keeps it
// locked, 3 opens it. With a route at the Workshop's step even 4 keeps it locked and 5 opens it,
// while the Kitchen's step opens it with nothing stored.
const LockCase kLockCases[] = {
    {"no route, highest reached is the Workshop", "", 2, nullptr, true},
    {"no route, the Kitchen reached", "", 3, nullptr, false},
    // The route decides: the highest level reached (the most play can reach) says the opposite.
    {"route at the Workshop's step", kRoute, 4, nullptr, true},
    // A purchase of every location raises it to the number of scenes: all of them open.
    {"route at the Workshop's step, every location bought", kRoute, 5, nullptr, false},
    {"route at the Kitchen's step", kRoute, 0, "s2", false},
};

// Has to run before Start, so that the scene loads with the route and the level in place. The step
// is not set here, because JumpToStep needs the application object that Start brings in.
void Prepare(StandGame& game, const LockCase& c) {
    game.Write({.route = c.route});
    if (c.maxPlayedLevel) PlayerPrefs::SetInt("MaxPlayedLevel", c.maxPlayedLevel);
}

TEST(StandLock, ARewardOfALocationNotReachedCannotBePressed) {
    for (const auto& c : kLockCases) {
        SCOPED_TRACE(c.what);
        StandGame game;
        Prepare(game, c);
        // The Kitchen counts as finished, so its first-pass reward is earned and the test shows
        // that the lock does not depend on that.
        PlayerPrefs::SetInt("FindGameKitchen", 1);
        game.Start("MainMenu");
        // The jump comes before the stand opens, since the rewards look at the progress when it
        // does.
        if (c.step) game.App().JumpToStep(c.step);
        game.OpenStand();
        for (int kind = 0; kind < 4; ++kind) {
            const std::string path = RewardPath(kPanel + "/KitchenRow", kind);
            // Button and lock picture are checked against the same flag: an open reward without a
            // working button, or a lock over a working one, both fail.
            EXPECT_EQ(StandGame::Object(path)->GetComponent<engine::Button>()->interactable,
                      !c.kitchenLocked);
            EXPECT_EQ(StandGame::Object(path + "/Lock")->activeSelf(), c.kitchenLocked);
        }
        EXPECT_TRUE(StandGame::Object(RewardPath(kWorkshop, 0))->GetComponent<engine::Button>()->interactable)
            << "the first location is always reached";
    }
}

// Runs the same table as the rewards' test, so a row's picture and its rewards have to agree on
// what is reached.
TEST(StandLock, AMapRowOfALocationNotReachedKeepsItsPictureLocked) {
    for (const auto& c : kLockCases) {
        SCOPED_TRACE(c.what);
        StandGame game;
        Prepare(game, c);
        game.Start("MainMenu");
        if (c.step) game.App().JumpToStep(c.step);
        game.OpenStand();
        const std::string row = kPanel + "/KitchenRow";
        EXPECT_EQ(StandGame::Object(row + "/Picture")->GetComponent<engine::Button>()->interactable,
                  !c.kitchenLocked);
        EXPECT_EQ(StandGame::Object(row + "/PictureLock")->activeSelf(), c.kitchenLocked);
        // The log line belongs to the opening of the row, so it must be missing for a locked
        // Kitchen.
        EXPECT_EQ(game.h.log().Contains("Kitchen location opened "), !c.kitchenLocked);
    }
}

TEST(StandEndScreen, OnlyTheRowOfTheLocationJustFinishedShows) {
    struct Case {
        const char* what;
        std::string route;
        const char* scene;
        const char* shown; // null: no row
        // Taken from StandSetup so that rows which leave it out use the usual rewards. The last
        // row gives rewards to the Workshop alone, which leaves the Kitchen's end screen with
        // nothing to show.
        std::string standRewards = StandSetup{}.standRewards;
    } cases[] = {
        {"the Workshop, no route", "", "Workshop", "Workshop"},
        {"the Kitchen, no route", "", "Kitchen", "Kitchen"},
        {"the Kitchen, with a route", kRoute, "Kitchen", "Kitchen"},
        {"a location without rewards", "", "Kitchen", nullptr, R"(<reward location="Workshop"/>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StandGame game;
        game.Write({.route = c.route, .standRewards = c.standRewards});
        // The end screen has just counted the finish: the next location is open.
        PlayerPrefs::SetInt("MaxPlayedLevel", std::string(c.scene) == "Kitchen" ? 4 : 3);
        game.Start(c.scene);
        // With a route the level number alone does not open the Kitchen, so the route is moved to
        // its step as well.
        if (!c.route.empty() && std::string(c.scene) == "Kitchen") game.App().JumpToStep("s2");
        const std::string content = "EndScreenCanvas/EndScreen/StandInLinePanel/ViewportPanel/ContentPanel";
        StandGame::Object("EndScreenCanvas/EndScreen")->SetActive(true);
        game.h.Step(2);
        for (const char* location : {"Workshop", "Kitchen"}) {
            // The null test comes first, because comparing a string with a null pointer is
            // undefined; for a null, both rows are expected hidden.
            const bool expected = c.shown && std::string(location) == c.shown;
            EXPECT_EQ(StandGame::Object(content + "/" + location + "Row")->activeSelf(), expected)
                << location;
            // A separator divides rows, and with at most one row there is nothing to divide, so
            // both stay off.
            EXPECT_FALSE(StandGame::Object(content + "/" + location + "Split")->activeSelf()) << location;
        }
        if (c.shown) {
            // The hidden row shares this parent, so for either location the shown one has to be at
            // index 0, not merely be active.
            EXPECT_EQ(StandGame::Object(content)->GetChild(0)->name(), std::string(c.shown) + "Row")
                << "the help tour points at the first row's rewards";
        }
    }
}

TEST_F(StandFixture, AnEndScreenRowOfALocationNotReachedStaysHidden) {
    // A Kitchen end screen whose bookkeeping has not opened the Kitchen (a trial play).
    Write();
    // 3 is enough for the Kitchen's row on the map, as kLockCases shows, but not for its row here;
    // the test above stores 4 to see it.
    PlayerPrefs::SetInt("MaxPlayedLevel", 3);
    Start("Kitchen");
    Object("EndScreenCanvas/EndScreen")->SetActive(true);
    h.Step(2);
    EXPECT_FALSE(Object("EndScreenCanvas/EndScreen/StandInLinePanel/ViewportPanel/ContentPanel/KitchenRow")
                     ->activeSelf());
}

TEST_F(StandFixture, TheTimedStartStoresTheLimitAndReportsTheReplay) {
    Write();
    PlayerPrefs::SetInt("FindGameWorkshop", 1);
    Start("MainMenu");
    OpenStand();
    // Kind 3 is the Clock reward, the one that carries the time limit.
    auto& clock = Reward(RewardPath(kWorkshop, 3));
    EXPECT_EQ(clock.time, 240) << "the stand file's limit";
    EXPECT_EQ(Object(RewardPath(kWorkshop, 3) + "/Time")->GetComponent<engine::Text>()->text, "4:00");
    // Runs the button's listeners directly, without a pointer event.
    Object(RewardPath(kWorkshop, 3))->GetComponent<engine::Button>()->onClick.Invoke();
    // The limit goes to the started level through this key, in seconds: the 240 that the label
    // shows as 4:00.
    EXPECT_EQ(PlayerPrefs::GetInt("timer"), 240);
    EXPECT_FALSE(PlayerPrefs::Current()->HasUnsavedChanges()) << "saved before the scene changes";
    EXPECT_TRUE(h.log().Contains("重新进入关卡"));
    // Event name and parameters are matched as one piece of text, so their order in the record
    // counts too.
    EXPECT_NE(
        AnalyticsRecord().find(
            R"("event":"ReplayLevel","parameters":{"LevelName":"Workshop","LevelIndex":2,"From":"Map Stand"})"),
        std::string::npos)
        << AnalyticsRecord();
    EXPECT_EQ(App().kivoPlayer->FeaturePreviewHint(), 3);
    h.StepSeconds(0.25); // the load waits 0.1 s for its activity indicator
    EXPECT_EQ(ActiveScene(), "Workshop");
}

TEST(StandStart, ALocationStartsFromARewardOrARowPicture) {
    struct Case {
        const char* what;
        const char* scene;
        const char* press; // path under the scene of the pressed button
        const char* from;  // the replay event's "From"; null: no event
        std::string route;
        bool timer;
    };
    const std::string content =
        "EndScreenCanvas/EndScreen/StandInLinePanel/ViewportPanel/ContentPanel/KitchenRow";
    // The index expected for the Kitchen depends on where it is started: 3 from the end screen, 2
    // from the map.
    const Case cases[] = {
        {"a reward on the end screen", "Kitchen", "/Kitchen_FirstPass",
         R"("LevelName":"Kitchen","LevelIndex":3,"From":"WinScreen Stand")", "", false},
        {"the map row's picture", "MainMenu", "Picture",
         R"("LevelName":"Kitchen","LevelIndex":2,"From":"Map Stand")", "", false},
        {"the route's current location", "MainMenu", "Picture", nullptr, kRoute, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StandGame game;
        game.Write({.route = c.route});
        // 4 is enough for both screens: it opens the Kitchen on the map and shows its row on the
        // end screen.
        PlayerPrefs::SetInt("MaxPlayedLevel", 4);
        PlayerPrefs::SetInt("FindGameKitchen", 1);
        game.Start(c.scene);
        if (!c.route.empty()) game.App().JumpToStep("s2");
        const bool menu = std::string(c.scene) == "MainMenu";
        if (menu)
            game.OpenStand();
        else {
            StandGame::Object("EndScreenCanvas/EndScreen")->SetActive(true);
            game.h.Step(2);
        }
        // The slash between row and button is in the row for the menu and in the pressed path for
        // the end screen, so the two must be changed together.
        const std::string row = menu ? kPanel + "/KitchenRow/" : content;
        StandGame::Object(row + c.press)->GetComponent<engine::Button>()->onClick.Invoke();
        const std::string record = game.AnalyticsRecord();
        if (c.from)
            EXPECT_NE(record.find(std::string(R"("event":"ReplayLevel","parameters":{)") + c.from),
                      std::string::npos)
                << record;
        else
            EXPECT_EQ(record.find("ReplayLevel"), std::string::npos) << record;
        // None of these buttons is the timed reward, so no limit may be left for the level to pick
        // up.
        EXPECT_FALSE(PlayerPrefs::HasKey("timer"));
        game.h.StepSeconds(0.25);
        EXPECT_EQ(game.ActiveScene(), "Kitchen");
    }
}

TEST_F(StandFixture, NothingStartsWhileASceneLoadIsUnderWay) {
    Write();
    Start("MainMenu");
    OpenStand();
    // Set by hand to stand for a load under way, without a real one that would change the scene.
    App().loadSceneInProgress = true;
    // Called directly, so the refusal has to come from the method itself and not from a disabled
    // button.
    Reward(RewardPath(kWorkshop, 3)).LoadLevelWithTimer();
    EXPECT_FALSE(PlayerPrefs::HasKey("timer"));
    EXPECT_EQ(AnalyticsRecord().find("ReplayLevel"), std::string::npos);
    // Cleared before time runs on, so that a start which was merely put off would now happen and
    // be noticed.
    App().loadSceneInProgress = false;
    h.StepSeconds(0.25);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

} // namespace

// The location buttons of the map: which are open, hidden and current, what they show, and
// what a press does.
#include "progress/map_fixture.h"

#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/prefs_tools.h"

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"

#include <functional>
#include <ostream>

namespace progress_test {
namespace {

using engine::PlayerPrefs;

// The order of the points is the order of play. Workshop, Attic and Library are map positions 1, 3
// and 4.
const char* kRoute =
    R"(<routePoint step="start" location="Workshop"/><routePoint step="boxes" location="Attic"/>
<routePoint step="books" location="Library"/>)";

// One row of the table: a starting state, the button looked at and what it should show. The level
// number is the map position plus one, so button 4 is level 5.
struct StateCase {
    const char* what;
    bool withRoute;
    // Runs once the application object exists and before the menu is reloaded, so the buttons are
    // built from the progress it stores.
    std::function<void(game::AppController&)> progress;
    int button; // map position
    bool closed;
    bool current;
};

// GoogleTest finds this by argument lookup and prints the case's sentence in failures instead of
// the raw bytes of the struct.
void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.what;
}

// Holds only the parameter; the game itself is a local of the test body.
class ButtonStates : public ::testing::TestWithParam<StateCase> {};

// The order matters: the pre-menu creates the application object that the progress step needs, and
// the menu is loaded again afterwards so its buttons read the changed store.
TEST_P(ButtonStates, OpenClosedAndCurrent) {
    const StateCase& c = GetParam();
    MapGame g;
    g.Write({.route = c.withRoute ? kRoute : ""});
    ASSERT_TRUE(g.h.LoadScene("PreMenu")) << g.h.Problems();
    g.h.Step();
    c.progress(g.App());
    g.ReloadMenu();
    auto& button = MapGame::Button(c.button);
    EXPECT_EQ(button.levelIsClosed, c.closed) << c.what;
    // The lock object is checked besides the field, so a state that is computed but not shown also
    // fails.
    EXPECT_EQ(MapGame::Part(c.button, "Lock")->activeSelf(), c.closed)
        << c.what << ": the lock shows the state";
    EXPECT_EQ(MapGame::Part(c.button, "Current")->activeSelf(), c.current) << c.what;
    EXPECT_EQ(button.sceneLevelIndex, c.button + 1) << "the level number follows the map position";
}

// Opens levels up to 5, which are the buttons up to position 4; button 5 is then the first one
// past the maximum.
void MaxPlayed5(game::AppController& app) {
    app.SetMaxPlayedLevel(5);
}

// Two sets of rules are covered. Without a route a location opens by the maximum level, by
// recorded stars or by an unlock key. With a route the maximum no longer counts: only the current
// location and those with a star record are open.
INSTANTIATE_TEST_SUITE_P(
    Map, ButtonStates,
    ::testing::Values(StateCase{"no route, a fresh store: the first location is open and current", false,
                                [](auto&) {}, 1, false, true},
                      StateCase{"no route, a fresh store keeps the second closed", false, [](auto&) {}, 3,
                                true, false},
                      StateCase{"no route, level 3 below the maximum 5", false, MaxPlayed5, 2, false, false},
                      StateCase{"no route, level 5 at the maximum 5", false, MaxPlayed5, 4, false, false},
                      StateCase{"no route, level 6 past the maximum 5", false, MaxPlayed5, 5, true, false},
                      StateCase{"no route, level 6 with stars", false,
                                [](auto& app) {
                                    MaxPlayed5(app);
                                    // Level 6 is button 5, one past the maximum, so only the star
                                    // record can open it.
                                    game::HelpFunctions::SetStarsForLevel(6, 1);
                                },
                                5, false, false},
                      StateCase{"no route, level 6 unlocked by a rule", false,
                                [](auto& app) {
                                    MaxPlayed5(app);
                                    // The key is built from the location's name, not its number;
                                    // Garden is level 6 at button 5.
                                    PlayerPrefs::SetInt("location_Garden_unlocked", 1);
                                },
                                5, false, false},
                      StateCase{"no route, level 6 locked again by a rule", false,
                                [](auto& app) {
                                    MaxPlayed5(app);
                                    // A stored 0 must not be taken for an unlock just because the
                                    // key exists.
                                    PlayerPrefs::SetInt("location_Garden_unlocked", 0);
                                },
                                5, true, false},
                      StateCase{"no route, the last played location is current", false,
                                [](auto& app) {
                                    MaxPlayed5(app);
                                    // Level 4 is button 3. Being last played moves the current
                                    // mark there, although the maximum is 5.
                                    app.SetLastPlayedGameLevel(4);
                                },
                                3, false, true},
                      StateCase{"route at Attic: Attic open and current without stars", true,
                                [](auto& app) { app.JumpToStep("boxes"); }, 3, false, true},
                      StateCase{"route at Attic: the first location never played is closed", true,
                                [](auto& app) { app.JumpToStep("boxes"); }, 1, true, false},
                      StateCase{"route at Attic: a location never played and not current is closed", true,
                                [](auto& app) { app.JumpToStep("boxes"); }, 4, true, false},
                      StateCase{"route at Attic: a location with stars is open", true,
                                [](auto& app) {
                                    app.JumpToStep("boxes");
                                    // Zero stars are still a record. The location counts as played
                                    // and opens, which a test for "more than zero" would miss.
                                    game::HelpFunctions::SetStarsForLevel(2, 0);
                                },
                                1, false, false},
                      StateCase{"route at Attic: the maximum reached does not open a location", true,
                                [](auto& app) {
                                    app.JumpToStep("boxes");
                                    // Level 5 at button 4 lies well below 7, so it would be open
                                    // without a route.
                                    app.SetMaxPlayedLevel(7);
                                },
                                4, true, false}));

TEST_F(MapFixture, TheRoutesCurrentLocationIsMarkedAndTheMapCentresOnIt) {
    Start({.route = kRoute});
    // The step "books" belongs to Library at button 4. The menu is reloaded because the marks and
    // the map's position are worked out when it starts.
    App().JumpToStep("books");
    ReloadMenu();
    EXPECT_TRUE(Button(4).isCurrentRouteLevel);
    EXPECT_FALSE(Button(3).isCurrentRouteLevel);
    auto& zoom = Zoom();
    const engine::Vector2 at = zoom.MapPoint(*ButtonObject(4)->rectTransform());
    const engine::Vector2 shown = MapObject()->rectTransform()->anchoredPosition;
    // The limit comes from the map's size, its scale and the size of the parent that frames it, so
    // the expectation follows the layout instead of fixed numbers.
    const engine::Vector2 limit =
        game::MapZoom::PanLimit(MapObject()->rectTransform()->size(), zoom.currentScale,
                                MapObject()->rectTransform()->parentRect().size());
    // Centring a point moves the map the opposite way by the scaled distance, held within the
    // limit. A point at x 100 with scale 2 asks for -200; with a limit of 150 the map stops at
    // -150.
    EXPECT_FLOAT_EQ(shown.x, std::clamp(-at.x * zoom.currentScale, -limit.x, limit.x));
    EXPECT_FLOAT_EQ(shown.y, std::clamp(-at.y * zoom.currentScale, -limit.y, limit.y));
    // Guards the two checks above: if the point were at the centre, a map that never moved would
    // pass them as well.
    EXPECT_NE(shown.x, 0) << "the library is off the map's centre";
}

TEST_F(MapFixture, AfterTheRoutesEndTheLastPlayedIsCurrentAndTheMapStays) {
    Start({.route = kRoute});
    App().JumpToStep("books");
    App().SetCurrentStep(); // past the last step
    // Level 3 is button 2. With no route step left, the current mark falls back to this value.
    App().SetLastPlayedGameLevel(3);
    ReloadMenu();
    EXPECT_TRUE(Part(2, "Current")->activeSelf()) << "level 3 is the one last played";
    // The visible mark and the route flag are separate: the button is current without being a
    // route step, and so the map is not centred on it.
    EXPECT_FALSE(Button(2).isCurrentRouteLevel);
    EXPECT_EQ(MapObject()->rectTransform()->anchoredPosition, (engine::Vector2{0, 0}));
}

TEST_F(MapFixture, ShowOnMapHidesAnOpenButtonAndShowsAndOpensAHiddenOne) {
    // Button 6 is Tower and starts hidden by its scene field; the others keep their defaults.
    Write({.buttonFields = {{6, "levelIsHidden=\"true\""}}});
    ASSERT_TRUE(h.LoadScene("PreMenu"));
    h.Step();
    App().SetMaxPlayedLevel(5);
    // The key is "showOnMap" plus the location's name, and its value is text, not a number.
    PlayerPrefs::SetString("showOnMapLibrary", "false");
    ReloadMenu();
    // Hiding does not lock: level 5 is within the maximum of 5, so Library stays open while its
    // object is switched off.
    EXPECT_FALSE(Button(4).levelIsClosed);
    EXPECT_TRUE(Button(4).levelIsHidden);
    EXPECT_FALSE(ButtonObject(4)->activeSelf()) << "\"false\" hides an open location";
    EXPECT_FALSE(ButtonObject(6)->activeSelf()) << "hidden in the scene and not yet shown";
    EXPECT_TRUE(Button(6).levelIsClosed);

    // Tower is level 7, past the maximum of 5, so the key alone accounts for both its showing and
    // its opening.
    PlayerPrefs::SetString("showOnMapTower", "true");
    ReloadMenu();
    EXPECT_TRUE(ButtonObject(6)->activeSelf()) << "\"true\" shows it";
    EXPECT_FALSE(Button(6).levelIsClosed) << "\"true\" opens it";
    EXPECT_FALSE(Part(6, "Lock")->activeSelf());
    // The current hidden state may change with the store, but the value read from the scene has to
    // survive it.
    EXPECT_TRUE(Button(6).levelIsHiddenDefault) << "the scene's value is kept";
}

// An inactive button object therefore does not imply levelIsHidden. Code that needs to know
// whether a location is hidden has to read the field.
TEST_F(MapFixture, ButtonsOfABunchAreNotOnTheMapThemselves) {
    Start();
    EXPECT_FALSE(ButtonObject(1)->activeSelf());
    EXPECT_FALSE(Button(1).levelIsHidden) << "the bunch shows it";
    EXPECT_TRUE(ButtonObject(3)->activeSelf());
}

TEST_F(MapFixture, StarsAndItemsSeen) {
    // The item score of -1 makes Tower a location without scoring, which the last check relies on.
    Write({.towerLevel = R"(baseScore="10000" itemScore="-1" baseTime="20")"});
    ASSERT_TRUE(h.LoadScene("PreMenu"));
    h.Step();
    // High enough to open each button checked below, so a missing star picture cannot be put down
    // to a closed location.
    App().SetMaxPlayedLevel(8);
    // The store counts by level and the buttons by position: the values for level 5 appear on
    // button 4 as "7/30".
    PlayerPrefs::SetInt("PlayedItemsCount_5", 7);
    game::HelpFunctions::SetMaxPlayedItemsCountForLevel(5, 30);
    game::HelpFunctions::SetStarsForLevel(5, 2);
    // Zero stars for level 4, button 3: a finished location with nothing to show, unlike button 5,
    // which has no record at all.
    game::HelpFunctions::SetStarsForLevel(4, 0);
    game::HelpFunctions::SetStarsForLevel(7, 3);
    ReloadMenu();
    EXPECT_EQ(Part(4, "Count")->GetComponent<engine::Text>()->text, "7/30");
    EXPECT_EQ(Part(5, "Count")->GetComponent<engine::Text>()->text, "") << "never played";
    EXPECT_TRUE(Part(4, "Stars")->activeSelf());
    EXPECT_EQ(Part(4, "Stars")->GetComponent<engine::Image>()->sprite, starSprites[2]);
    EXPECT_FALSE(Part(3, "Stars")->activeSelf()) << "no star earned";
    EXPECT_FALSE(Part(5, "Stars")->activeSelf()) << "never finished";
    EXPECT_FALSE(Part(6, "Stars")->activeSelf()) << "a location without scoring shows no stars";
}

TEST_F(MapFixture, AMissingStarPictureHidesTheStars) {
    Write({});
    ASSERT_TRUE(h.LoadScene("PreMenu"));
    h.Step();
    App().SetMaxPlayedLevel(8);
    game::HelpFunctions::SetStarsForLevel(4, 3);
    // The menu is loaded directly so the pictures can be set before the buttons' first frame.
    ASSERT_TRUE(h.LoadScene("MainMenu"));
    auto& button = Button(3);
    // Only the two-star picture is left out. The location has three stars and that picture is
    // present, yet an incomplete set hides the stars altogether.
    button.oneStar = starSprites[1];
    button.threeStar = starSprites[3];
    h.Step();
    EXPECT_FALSE(Part(3, "Stars")->activeSelf());
}

TEST_F(MapFixture, PressingAClosedButtonShowsTheLockedMessageAndStartsNothing) {
    Start();
    game::Debuger::EnableLog() = true;
    auto& button = Button(5);
    ASSERT_TRUE(button.levelIsClosed);
    button.OpenSelectedLevel();
    // Gives a scene change time to happen; checking at once would pass even if the press had
    // started the location.
    h.StepSeconds(1);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    // Comparing the whole list also proves that the press opened just one dialog.
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"level_locked|step_by_step_msg"}));
    EXPECT_NE(engine::GameObject::Find("DialogCanvas/Dialog"), nullptr);
    EXPECT_TRUE(h.log().Contains("KIVO SelectLevel : 关卡未解锁"));
    EXPECT_TRUE(h.log().Contains("当前关卡的index:6   当前关卡名称：Garden"));
    // The press stores the chosen level even though it is locked, so these values do not show that
    // a location was started.
    EXPECT_EQ(game::PrefsTools::SceneLevelIndex(), 6);
    EXPECT_EQ(game::PrefsTools::CurrentLevelName(), "Garden");
}

TEST_F(MapFixture, PressingAnOpenButtonStartsItsLocation) {
    Start();
    // Workshop is open in a fresh store. Its button belongs to a bunch and is inactive, but the
    // press is called directly and does not depend on that.
    Button(1).OpenSelectedLevel();
    h.StepSeconds(1);
    EXPECT_EQ(ActiveScene(), "Workshop");
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(Analytics().find("ReplayLevel"), std::string::npos) << "never finished before";
}

TEST_F(MapFixture, ReplayingAFinishedLocationIsCounted) {
    Start();
    App().SetMaxPlayedLevel(5);
    // Marks Kitchen as finished, which turns the next press into a replay.
    PlayerPrefs::SetInt("FindGameKitchen", 1);
    ReloadMenu();
    Button(2).OpenSelectedLevel();
    // The event names MainMenu, the scene where the press was made, and not Kitchen, the location
    // being started.
    EXPECT_NE(
        Analytics().find(
            R"("event":"ReplayLevel","parameters":{"LevelName":"MainMenu","LevelIndex":1,"From":"Map LevelClick"})"),
        std::string::npos)
        << Analytics();
    h.StepSeconds(1);
    EXPECT_EQ(ActiveScene(), "Kitchen");
}

TEST_F(MapFixture, TheRoutesCurrentLocationIsNoReplay) {
    Start({.route = kRoute});
    App().JumpToStep("boxes");
    // Attic has the same finished mark that makes Kitchen a replay in the test above; being the
    // route's current location is what suppresses the event.
    PlayerPrefs::SetInt("FindGameAttic", 1);
    ReloadMenu();
    Button(3).OpenSelectedLevel();
    EXPECT_EQ(Analytics().find("ReplayLevel"), std::string::npos);
}

TEST_F(MapFixture, OpenAllLevelsOpensClosedButtonsOnTheNextFrame) {
    Start();
    ASSERT_TRUE(Button(6).levelIsClosed);
    // The flag is noticed during a frame, with no reload and no call to the button, so the step
    // below is needed.
    App().openAllLevels = true;
    h.Step();
    EXPECT_FALSE(Button(6).levelIsClosed);
    EXPECT_FALSE(Part(6, "Lock")->activeSelf());
}

TEST_F(MapFixture, UpdateLevelStateReadsTheStoreAgain) {
    Start();
    ASSERT_TRUE(Button(4).levelIsClosed);
    // Writing to the store does not touch buttons already on screen. UpdateLevelState applies it
    // at once, without a frame or a reload.
    game::HelpFunctions::SetStarsForLevel(5, 1);
    Button(4).UpdateLevelState();
    EXPECT_FALSE(Button(4).levelIsClosed);
    EXPECT_TRUE(Part(4, "Stars")->activeSelf());
}

// The digits between "Level" and "Button" are read as one number, so "Level10Button" gives 10 and
// not 1. Names without a number there give -1.
TEST(SelectLevelNames, TheNumberComesFromTheButtonsName) {
    EXPECT_EQ(game::SelectLevel::NumberFromName("Level1Button"), 1);
    EXPECT_EQ(game::SelectLevel::NumberFromName("Level10Button"), 10);
    EXPECT_EQ(game::SelectLevel::NumberFromName("LevelButton"), -1);
    EXPECT_EQ(game::SelectLevel::NumberFromName("LevelXButton"), -1);
    EXPECT_EQ(game::SelectLevel::NumberFromName("House"), -1);
}

TEST_F(MapFixture, AButtonWithoutANumberIsReported) {
    Write({});
    // Written after Write so that this scene takes Kitchen's place; "Odd" has no digits to read a
    // level from.
    h.WriteContent("Scenes/Kitchen.xml", R"(<scene name="Kitchen"><object name="Canvas"><Canvas/>
  <object name="Odd"><SelectLevel/></object></object></scene>)");
    ASSERT_TRUE(h.LoadScene("PreMenu"));
    h.Step();
    ASSERT_TRUE(h.LoadScene("Kitchen"));
    h.Step();
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "the button \"Odd\" has no number"));
}

} // namespace
} // namespace progress_test

// The level registry read from the game map and the level files.
#include "app_fixture.h"

#include "app/help_functions.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/player_prefs.h"

#include <limits>

using app_test::AppFixture;
using game::AppController;
using game::LevelParameters;

namespace {

// Writes game maps and level files into the harness, starts the application on them and checks
// what the level registry holds, answers and reports. Most of the data flows one way: the map
// gives the locations and their order, each location's level file gives its parameters, and
// FillLevelsData joins the two into LevelsData. Files therefore have to be written before Boot, or
// be followed by another FillLevelsData. Tests of reported problems call Develop after Boot and
// then fill again, so that the read they check runs in development mode.
struct RegistryTest : AppFixture {
    // A gives each parameter a value of its own, B leaves nearly all to the defaults and is a
    // bridge, and C is a pairs location, so one map serves the tests of values, defaults and
    // doubling.
    void ThreeLocations() {
        Scenes({"A", "B", "C"});
        GameMap(R"(<gamemap><map/><vars title="Clocks" hero="Mira"/>
  <location name="A" file="a_file.xml" pass="2"/>
  <location name="B" bridge="yes"/>
  <location name="C" game_type="pairs"/>
</gamemap>)");
        SceneLevel("A",
                   R"(game_type="list" baseScore="9000" itemScore="120" baseTime="200" items_to_find="8")");
        SceneLevel("B", R"(game_type="list")");
        SceneLevel("C", R"(game_type="pairs" items_to_find="6")");
    }
};

// Two countings meet here: positions start at 1 and LevelIndex at 0, so B has position 2 and
// LevelIndex 1, and its build index must be 3.
TEST_F(RegistryTest, PositionsAndLevelNumbersFollowTheGameMap) {
    ThreeLocations();
    auto& app = Boot();
    ASSERT_EQ(app.LevelsData.Names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(app.GetIndexByLevelName("B"), 2);
    // The count, 3, is also the position of C, so this answer alone does not tell an unknown name
    // from the last location.
    EXPECT_EQ(app.GetIndexByLevelName("Nowhere"), 3) << "a name not on the map answers the count";
    EXPECT_EQ(app.GetLevelNameByIndex(2), std::optional<std::string>("B"));
    EXPECT_EQ(app.GetLevelParameters("B").LevelIndex(), 1);
    EXPECT_EQ(app.GetIndexByLevelName("B") + 1, h.engine().scenes().IndexOf("B"))
        << "level number = build index";
    // Valid positions run from 1 to 3. Outside them the optional still holds a value, an empty
    // string, so testing it for a value does not detect a bad position.
    for (int outside : {0, -1, 4})
        EXPECT_EQ(app.GetLevelNameByIndex(outside), std::optional<std::string>("")) << outside;
    EXPECT_EQ(app.GetXMLFileNameByLevelName("A"), "a_file.xml");
    // A location without a file attribute answers the same as a name that is not on the map.
    EXPECT_EQ(app.GetXMLFileNameByLevelName("B"), "");
    EXPECT_EQ(app.GetXMLFileNameByLevelName("Nowhere"), "");
}

TEST_F(RegistryTest, ParametersAndTheirDefaults) {
    ThreeLocations();
    auto& app = Boot();
    auto a = app.GetLevelParameters("A");
    EXPECT_EQ(a.FolderName(), "A");
    EXPECT_EQ(a.BaseScore(), 9000);
    EXPECT_EQ(a.ItemScore(), 120);
    EXPECT_EQ(a.BaseTime(), 200);
    EXPECT_EQ(a.ItemsToFind(), 8);
    // B's level file gives just a game type, so these are the defaults: 10000 points, 300 for the
    // time and -1 for the two item values.
    auto b = app.GetLevelParameters("B");
    EXPECT_EQ(b.BaseScore(), 10000);
    EXPECT_EQ(b.ItemScore(), -1);
    EXPECT_EQ(b.BaseTime(), 300);
    EXPECT_EQ(b.ItemsToFind(), -1);
    EXPECT_TRUE(b.DrawInactive());
    EXPECT_EQ(app.GetLevelParameters("C").ItemsToFind(), 12) << "a pair is two items";
}

// The placeholder differs from a registered level with defaults: its base score and time are -1
// instead of 10000 and 300, and DrawInactive is false instead of true. LevelIndex -1 marks it,
// since registered levels count from 0.
TEST_F(RegistryTest, UnknownNameAnswersThePlaceholderAndADevelopmentError) {
    ThreeLocations();
    auto& app = Boot();
    Develop();
    auto p = app.GetLevelParameters("Nowhere");
    EXPECT_EQ(p.LevelIndex(), -1);
    EXPECT_EQ(p.FolderName(), "");
    EXPECT_EQ(p.BaseScore(), -1);
    EXPECT_EQ(p.BaseTime(), -1);
    EXPECT_EQ(p.ItemScore(), -1);
    EXPECT_EQ(p.ItemsToFind(), -1);
    EXPECT_FALSE(p.DrawInactive());
    EXPECT_TRUE(h.log().Contains(
        engine::LogLevel::Error,
        "KIVO AppController : getLevelParameters failed to load params for level \"Nowhere\""));
}

// One whole level file and the item count expected from it, after any doubling for pairs.
struct ItemsCase {
    const char* level;
    int expected;
};

// The scene's attribute comes first, then the items_to_find element, then -1 for neither. Doubling
// follows as the last step and does not spare the -1, so a pairs level without a count answers -2.
// Game type "2" is doubled like "pairs": 6 gives 12.
TEST_F(RegistryTest, ItemsToFindFromAttributeElementOrNothingAndPairsDoubled) {
    const ItemsCase cases[] = {
        {R"(<scene name="X" game_type="list" items_to_find="5"/>)", 5},
        {R"(<level><scene name="X" game_type="list"/><items_to_find count="4"/></level>)", 4},
        {R"(<level><scene name="X" items_to_find="3"/><items_to_find count="9"/></level>)", 3},
        {R"(<scene name="X" game_type="list"/>)", -1},
        {R"(<scene name="X" game_type="pairs"/>)", -2},
        {R"(<scene name="X" game_type="2" items_to_find="6"/>)", 12},
        {R"(<level><scene name="X" game_type="pairs"/><items_to_find count="5"/></level>)", 10},
    };
    Scenes({"X"});
    GameMap(R"(<gamemap><location name="X"/></gamemap>)");
    // The first row's file is in place before Boot, so the start already finds a level to
    // register.
    Level("X", cases[0].level);
    auto& app = Boot();
    for (auto& c : cases) {
        Level("X", c.level);
        // The registry holds numbers from the last fill, so a rewritten level file shows up after
        // another one.
        app.FillLevelsData();
        EXPECT_EQ(app.GetLevelParameters("X").ItemsToFind(), c.expected) << c.level;
    }
}

struct DrawCase {
    const char* level;
    bool expected;
};

// The attribute spelled drawInactive is asked before drawinactive, and the element after both.
// With nothing given, or an element without a value, the answer is true; a given "yes" reads as
// false, so it is not taken as another way to write "1".
TEST_F(RegistryTest, DrawInactiveAttributeWinsOverTheElement) {
    const DrawCase cases[] = {
        {R"(<level><scene name="X" drawinactive="0"/><drawInactive value="1"/></level>)", false},
        {R"(<level><scene name="X" drawInactive="1" drawinactive="0"/></level>)", true},
        {R"(<level><scene name="X" drawInactive="0" drawinactive="1"/></level>)", false},
        {R"(<level><scene name="X"/><drawInactive value="1"/></level>)", true},
        {R"(<level><scene name="X"/><drawInactive value="0"/></level>)", false},
        {R"(<level><scene name="X"/><drawInactive/></level>)", true},
        {R"(<scene name="X"/>)", true},
        {R"(<scene name="X" drawInactive="yes"/>)", false},
    };
    Scenes({"X"});
    GameMap(R"(<gamemap><location name="X"/></gamemap>)");
    Level("X", cases[0].level);
    auto& app = Boot();
    for (auto& c : cases) {
        Level("X", c.level);
        app.FillLevelsData();
        EXPECT_EQ(app.GetLevelParameters("X").DrawInactive(), c.expected) << c.level;
    }
}

// Each location fails in its own way: B has no level file, C does not parse, and D parses but has
// no scene element. A is sound and must survive its neighbours.
TEST_F(RegistryTest, MissingAndBrokenLevelFilesAreLeftOutAndReported) {
    Scenes({"A", "B", "C", "D"});
    GameMap(R"(<gamemap>
  <location name="A"/>
  <location name="B"/>
  <location name="C"/>
  <location name="D"/>
</gamemap>)");
    SceneLevel("A", R"(game_type="list")");
    Level("C", "<scene name=\"C\" game_type=\"list\">\n<oops></scene>");
    Level("D", "<level><items_to_find count=\"3\"/></level>");
    auto& app = Boot();
    Develop();
    app.FillLevelsData();
    EXPECT_EQ(app.LevelsData.Names(), std::vector<std::string>{"A"});
    EXPECT_TRUE(Logged("Images/Map/gamemap:3: no level file Levels/B")) << h.Problems();
    EXPECT_TRUE(Logged("In: Levels/C error: ")) << h.Problems();
    // The mismatched closing tag is on the second line of C's file.
    EXPECT_TRUE(Logged("(Levels/C:2)")) << "the line of the parse error: " << h.Problems();
    EXPECT_TRUE(Logged("Levels/D: no scene element")) << h.Problems();
    EXPECT_EQ(AppController::GetLocationType("C"), "") << "an unparsable file has no scene";
    EXPECT_EQ(app.GetSkipMapForLevel("C"), 2);
    EXPECT_EQ(AppController::GetLocationType("B"), "");
    EXPECT_EQ(app.GetSkipMapForLevel("B"), 2);
    // LevelsData holds just A here, yet D keeps position 4, so a position must not be used to
    // index the registered levels.
    EXPECT_EQ(app.GetIndexByLevelName("D"), 4) << "positions count every location, registered or not";
}

// A number has to read as a whole: "12k" does not become 12, nor "1,5" become 1. Each bad
// attribute takes its own default, while the good itemScore beside them keeps its 7.
TEST_F(RegistryTest, ANumberThatDoesNotReadIsReportedAndTakesItsDefault) {
    Scenes({"A"});
    GameMap(R"(<gamemap><location name="A"/></gamemap>)");
    Level("A", "<level>\n  <scene name=\"A\" baseScore=\"12k\" baseTime=\"1,5\" itemScore=\"7\"/>\n</level>");
    auto& app = Boot();
    Develop();
    app.FillLevelsData();
    ASSERT_TRUE(app.LevelsData.Contains("A")) << "the location is still registered";
    auto a = app.GetLevelParameters("A");
    EXPECT_EQ(a.BaseScore(), 10000);
    EXPECT_EQ(a.BaseTime(), 300);
    EXPECT_EQ(a.ItemScore(), 7);
    EXPECT_TRUE(Logged("Levels/A:2: scene attribute baseScore \"12k\" is not a whole number; using 10000"))
        << h.Problems();
    EXPECT_TRUE(Logged("Levels/A:2: scene attribute baseTime \"1,5\" is not a whole number; using 300"));
    // The numbers are the level index, base score, base time, item score and item count, in that
    // order, with the defaults already put in.
    EXPECT_TRUE(Logged("Add LevelParameters(0, 10000, 300, 7, -1) to LevelsData"));
}

// An empty reported text means that the row must log no problem at all.
struct CountCase {
    const char* label;
    const char* level;
    const char* reported;
    int expected;
};

// The limit is half the int range, because a pairs level doubles the count: 1073741823 gives
// 2147483646, which still fits, while 1500000000 would give 3000000000. A refused count becomes -1
// before the doubling, hence -2 in the first row. A number past the int range fails earlier, as
// not a whole number, and so has another message.
TEST_F(RegistryTest, AnItemCountOutOfRangeIsReportedAndReadsAsNotGiven) {
    const CountCase cases[] = {
        {"doubled for pairs it would overflow",
         R"(<scene name="X" game_type="pairs" items_to_find="1500000000"/>)",
         "Levels/X:1: scene attribute items_to_find \"1500000000\" is out of range (0 to 1073741823); using "
         "-1",
         -2},
        {"a negative count", R"(<scene name="X" game_type="list" items_to_find="-4"/>)",
         "Levels/X:1: scene attribute items_to_find \"-4\" is out of range", -1},
        {"the element's count", "<level><scene name=\"X\"/>\n<items_to_find count=\"-1\"/></level>",
         "Levels/X:2: items_to_find attribute count \"-1\" is out of range", -1},
        {"past the int range", R"(<scene name="X" items_to_find="3000000000"/>)",
         "scene attribute items_to_find \"3000000000\" is not a whole number; using -1", -1},
        {"the largest that doubles", R"(<scene name="X" game_type="pairs" items_to_find="1073741823"/>)", "",
         2147483646},
    };
    Scenes({"X"});
    GameMap(R"(<gamemap><location name="X"/></gamemap>)");
    Level("X", cases[0].level);
    auto& app = Boot();
    Develop();
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row must be judged by its own messages; the last one expects an empty log and would
        // fail on those of the rows before it.
        h.log().Clear();
        Level("X", c.level);
        app.FillLevelsData();
        ASSERT_TRUE(app.LevelsData.Contains("X")) << "the location is still registered";
        EXPECT_EQ(app.GetLevelParameters("X").ItemsToFind(), c.expected);
        if (*c.reported)
            EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, c.reported)) << h.Problems();
        else
            EXPECT_EQ(h.Problems(), "");
    }
}

// The second entry is reported and dropped, so the count stays 1 and A keeps the LevelIndex of its
// first place, 0.
TEST_F(RegistryTest, ARepeatedLocationNameKeepsTheFirst) {
    Scenes({"A", "B"});
    GameMap(R"(<gamemap><location name="A"/><location name="A"/></gamemap>)");
    SceneLevel("A", R"(baseScore="5")");
    auto& app = Boot();
    Develop();
    app.FillLevelsData();
    EXPECT_EQ(app.LevelsData.Count(), 1);
    EXPECT_EQ(app.GetLevelParameters("A").LevelIndex(), 0);
    EXPECT_TRUE(Logged("is on the game map twice"));
}

// No map is written and Develop is not called, so this error has to come through in an ordinary
// run as well.
TEST_F(RegistryTest, AMissingGameMapIsNamedAsMissingWithoutDev) {
    Scenes({"A"});
    SceneLevel("A", "");
    // The route names location A, which could bring a second error if it were checked; the count
    // below expects exactly one.
    RouteXml(R"(<route><routePoint step="s" location="A"/></route>)");
    Boot();
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error,
                                 "Images/Map/gamemap: the game map was not found; no location is registered"))
        << h.Problems();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 1) << "a route is not checked against a missing map";
}

TEST_F(RegistryTest, NoGameMapOrABrokenOneLeavesTheRegistryEmpty) {
    Scenes({"A"});
    SceneLevel("A", "");
    // No map has been written yet. Lookups on the empty registry answer the placeholder or an
    // empty string, so callers have to expect both.
    auto& app = Boot();
    EXPECT_EQ(app.LevelsData.Count(), 0);
    EXPECT_EQ(app.GetLevelParameters("A").LevelIndex(), -1);
    EXPECT_EQ(app.GetRandomLocation(), "");
    EXPECT_EQ(app.GetLocationWithLessPassesAndStandItems(), "");

    GameMap("<gamemap><location name=\"A\"></gamemap>");
    Develop();
    // The map file was written after Boot, so it is loaded again before the fill. The unclosed
    // location makes Load answer false, and the fill that follows must leave the registry empty.
    EXPECT_FALSE(app.xmlGamemap.Load());
    app.FillLevelsData();
    EXPECT_EQ(app.LevelsData.Count(), 0);
    EXPECT_TRUE(Logged("In: Images/Map/gamemap error: ")) << h.Problems();
}

TEST_F(RegistryTest, LocationTypesAndBridges) {
    ThreeLocations();
    auto& app = Boot();
    EXPECT_EQ(AppController::GetLocationType("A"), "list");
    EXPECT_EQ(AppController::GetLocationType("C"), "pairs");
    EXPECT_EQ(AppController::GetLocationType("Nowhere"), "");
    // The bridge is the one location here without an end screen; a name that is not on the map
    // counts as an ordinary location and gets one.
    EXPECT_TRUE(app.ShowEndscreen("A"));
    EXPECT_FALSE(app.ShowEndscreen("B"));
    EXPECT_TRUE(app.ShowEndscreen("Nowhere"));
}

// A has pass 2 on the map and C has none, which reads as 0. The argument names a different level
// from the active one wherever the two answers could be confused, and a scene that is no location
// also gives 0.
TEST_F(RegistryTest, PassOfTheActiveLocation) {
    ThreeLocations();
    auto& app = Boot();
    Enter("A");
    EXPECT_EQ(app.GetPassForLevel("C"), 2) << "the active scene decides, not the argument";
    Enter("C");
    EXPECT_EQ(app.GetPassForLevel("A"), 0);
    Enter("MainMenu");
    EXPECT_EQ(app.GetPassForLevel("A"), 0);
}

// The scene's name attribute becomes the registry's folder. B's scene has no name, so its folder
// there is empty and the name element of its level file is used instead.
TEST_F(RegistryTest, FolderNameFromRegistryOrLevelFile) {
    Scenes({"A", "B"});
    GameMap(R"(<gamemap><location name="A"/><location name="B"/></gamemap>)");
    Level("A", R"(<scene name="A_art"/>)");
    Level("B", R"(<level><scene game_type="list"/><name>B_art</name></level>)");
    Boot();
    EXPECT_EQ(AppController::GetFolderNameForLevel("A"), "A_art");
    EXPECT_EQ(AppController::GetFolderNameForLevel("B"), "B_art")
        << "registry folder empty: the name element";
    EXPECT_EQ(AppController::GetFolderNameForLevel("Nowhere"), "");
}

// inLevel is the answer while A is active, the level that carries levelValue; elsewhere is the
// answer in B, which has no skip_map and so shows the game's own setting.
struct SkipCase {
    const char* mapValue;
    const char* levelValue; // nullptr: no skip_map on the level
    bool inLevel;
    bool elsewhere;
};

// A level's yes or no wins over the map's: with "false" on the map and "yes" on the level, A skips
// and B does not. An empty value on the map counts as yes, as B shows in the fourth row.
TEST_F(RegistryTest, SkipMapOfTheGameAndOfEachLevel) {
    const SkipCase cases[] = {
        {"false", "yes", true, false}, {"no", nullptr, false, false}, {"yes", "no", false, true},
        {"", "false", false, true},    {"", "true", true, true},      {"no", "maybe", false, false},
    };
    Scenes({"A", "B"});
    for (auto& c : cases) {
        GameMap(std::string("<gamemap><map skip_map=\"") + c.mapValue +
                "\"/><location name=\"A\"/><location name=\"B\"/></gamemap>");
        // A null value leaves the attribute out altogether, which is not the same input as an
        // empty one.
        SceneLevel("A", c.levelValue ? std::string("skip_map=\"") + c.levelValue + "\"" : "");
        SceneLevel("B", "");
        // Each row uses a controller of its own without Boot, so the steps are done by hand: the
        // map has to be loaded before SetSkipMap can read the game's setting from it.
        AppController app;
        ASSERT_TRUE(app.xmlGamemap.Load());
        app.SetSkipMap();
        Enter("A");
        EXPECT_EQ(app.IsSkipMap(), c.inLevel) << c.mapValue << " / " << (c.levelValue ? c.levelValue : "-");
        // No second SetSkipMap is needed after changing scenes; IsSkipMap looks at the active
        // scene when it is asked.
        Enter("B");
        EXPECT_EQ(app.IsSkipMap(), c.elsewhere) << c.mapValue;
    }
}

// A name is marked by a leading #, and the closing one may be missing. An unknown name comes back
// unchanged with its marks, and text without a mark passes through as it is.
TEST_F(RegistryTest, GameMapVariables) {
    ThreeLocations();
    Boot();
    struct {
        const char* value;
        const char* expected;
    } cases[] = {{"#title#", "Clocks"}, {"#title", "Clocks"},     {"plain", "plain"},
                 {"#hero#", "Mira"},    {"#nobody#", "#nobody#"}, {"", ""}};
    for (auto& c : cases)
        EXPECT_EQ(game::HelpFunctions::GetVarFromGamemap(c.value), c.expected) << c.value;
}

// Ten lookups of two unknown names must leave two errors, one for each name, so a text that is
// drawn again and again does not flood the log.
TEST_F(RegistryTest, AMissingVariableIsReportedOnceARunHoweverOftenItIsAsked) {
    ThreeLocations();
    Boot();
    Develop();
    // Clearing after Boot and Develop keeps their messages out of the exact count below.
    h.log().Clear();
    for (int word = 0; word < 5; ++word) {
        EXPECT_EQ(game::HelpFunctions::GetVarFromGamemap("#markedTextColor"), "#markedTextColor");
        EXPECT_EQ(game::HelpFunctions::GetVarFromGamemap("#nobody#"), "#nobody#");
    }
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 2) << h.Problems();
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "no variable \"markedTextColor\" in the vars of "
                                                          "Images/Map/gamemap"));
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "no variable \"nobody\""));
}

TEST_F(RegistryTest, SecondApplicationObjectDestroysItselfAndCountsNoStart) {
    ThreeLocations();
    auto& app = Boot();
    EXPECT_EQ(app.SessionCount(), 1);
    Enter("PreMenu");
    // The second object gets one step to disappear before the scene is searched.
    h.Step();
    EXPECT_EQ(AppController::Instance.Get(), &app) << "the first instance stays";
    EXPECT_EQ(app.SessionCount(), 1);
    int count = 0;
    // Adds 1 for each root object of the active scene that has a controller. The first controller
    // is alive but not among these roots, so the expected count is 0 and not 1.
    for (auto& root : h.engine().scenes().GetActiveScene().roots())
        count += root->GetComponent<AppController>() != nullptr;
    EXPECT_EQ(count, 0) << "the second object is gone";
    Enter("A");
    EXPECT_EQ(AppController::Instance.Get(), &app) << "kept across loads";
}

// The last pair starts at the largest int, where adding one would overflow, which is undefined for
// a signed int; the count has to stay there.
TEST_F(RegistryTest, TheSessionCountGrowsByOneAndStopsAtTheLargestInt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::pair<int, int> cases[] = {{0, 1}, {kMost - 1, kMost}, {kMost, kMost}};
    ThreeLocations();
    for (auto [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        // The count is read and raised during Boot, so it has to be stored first.
        engine::PlayerPrefs::SetInt("SessionsCount", stored);
        auto& app = Boot();
        EXPECT_EQ(app.SessionCount(), expected);
        // The application object is kept across loads. Left alive, it would make the next row's
        // object remove itself without counting a start, so it is destroyed and a step is run to
        // complete that.
        engine::Destroy(app.gameObject());
        h.Step();
    }
}

// Creation treats the two stored counts differently: the rate count falls from 4 to 0, while the
// session count goes on from 6 to 7.
TEST_F(RegistryTest, CreationResetsTheRateCountAndSwitchesInformationOff) {
    ThreeLocations();
    engine::PlayerPrefs::SetInt("PlayedLevelsRateCount", 4);
    engine::PlayerPrefs::SetInt("SessionsCount", 6);
    auto& app = Boot();
    EXPECT_EQ(app.PlayedLevelsRateCount(), 0);
    EXPECT_EQ(app.SessionCount(), 7);
    EXPECT_FALSE(game::Debuger::EnableLog()) << "no --verbose in the harness";
    EXPECT_FALSE(game::Debuger::EnableTime());
    // Boot has filled the registry by now, so the absence of this line shows that the switch
    // silences it.
    EXPECT_FALSE(Logged("Add LevelParameters("));
    EXPECT_FALSE(AppController::isDebugBuild());
}

} // namespace

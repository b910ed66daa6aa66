// The story route: where the player stands, stored so the story resumes, and what it opens.
#include "app_fixture.h"

#include "engine/core/content_errors.h"
#include "engine/io/player_prefs.h"

using app_test::AppFixture;
using engine::PlayerPrefs;
using game::AppController;

namespace {

// Follows the player along a route read from XML and checks how the position is stored and
// restored. A test writes the route file, and where needed a saved position, before Boot, because
// the app reads them while starting. The position is kept twice, as a step name in routeStep and
// as a number in routeStepIndex; the name is tried first and the number helps when the name no
// longer fits. Past the last point the name becomes "routeEnded" and the index equals the number
// of points.
const char* kRoute = R"(<route>
  <routePoint step="A" location="X" showOnMap="Y"/>
  <routePoint step="B" location="Y" hideOnMap="X"/>
  <routePoint step="C" location="Z"/>
</route>)";

// W is on the map but on no point of kRoute, which gives the tests a location that the route does
// not control.
struct RouteTest : AppFixture {
    void SetUp() override {
        AppFixture::SetUp();
        Scenes({"X", "Y", "Z", "W"});
        GameMap(
            R"(<gamemap><location name="X"/><location name="Y"/><location name="Z"/><location name="W"/></gamemap>)");
        for (auto* name : {"X", "Y", "Z", "W"})
            SceneLevel(name, R"(game_type="list")");
    }
    // The fallback text lets a test tell a key that was never written from one that holds an empty
    // string.
    static std::string Stored(const std::string& key) { return PlayerPrefs::GetString(key, "<absent>"); }
};

TEST_F(RouteTest, APointWhoseLocationTheMapLacksIsReportedWithoutDev) {
    RouteXml(R"(<route>
  <routePoint step="A" location="X"/>
  <routePoint step="B" location="Nowhere"/>
</route>)");
    auto& app = Boot();
    EXPECT_EQ(app.route.size(), 2u) << "the point is kept";
    // The number after the file name is the line within the route text: the point for Nowhere
    // stands on its third line.
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error,
                                 "Images/Map/route:3: routePoint location \"Nowhere\" is "
                                 "not on the game map Images/Map/gamemap"))
        << h.Problems();
    EXPECT_EQ(engine::ContentErrors::Total(), 1);
}

TEST_F(RouteTest, FirstRunStoresTheFirstStepAndOpensItsLocations) {
    RouteXml(kRoute);
    auto& app = Boot();
    ASSERT_TRUE(app.hasRoute);
    ASSERT_EQ(app.route.size(), 3u);
    EXPECT_EQ(app.CurrentStep(), "A");
    EXPECT_EQ(app.CurrentStepIndex(), 0);
    EXPECT_EQ(Stored("routeStep"), "A");
    // The odd fallback makes a missing key fail, which a fallback of 0 would hide.
    EXPECT_EQ(PlayerPrefs::GetInt("routeStepIndex", -7), 0);
    // Step A carries showOnMap="Y", and its map lists are applied when the first run settles on
    // it.
    EXPECT_EQ(Stored("showOnMapY"), "true");
    EXPECT_EQ(app.GetLocationOnRoute(), "X");
}

TEST_F(RouteTest, AdvancingAppliesMapListsCountsPassesAndEnds) {
    RouteXml(kRoute);
    auto& app = Boot();
    // Settles the position on A, so that the first advance in the loop goes to B.
    app.CurrentStep();
    // Advancing from C returns false and stores index 3, the size of the route. One more call
    // changes nothing, so the count of passed levels stays at 3.
    struct {
        bool goesOn;
        const char* step;
        int index;
        int passed;
    } expected[] = {
        {true, "B", 1, 1}, {true, "C", 2, 2}, {false, "routeEnded", 3, 3}, {false, "routeEnded", 3, 3}};
    for (auto& e : expected) {
        EXPECT_EQ(app.SetCurrentStep(), e.goesOn) << e.step;
        EXPECT_EQ(Stored("routeStep"), e.step);
        EXPECT_EQ(PlayerPrefs::GetInt("routeStepIndex"), e.index);
        EXPECT_EQ(PlayerPrefs::GetInt("PassedLevelsCount"), e.passed) << e.step;
        // B carries hideOnMap="X", so X must be hidden as soon as the player arrives there.
        if (e.index == 1) {
            EXPECT_EQ(Stored("showOnMapX"), "false");
        }
    }
    EXPECT_EQ(app.CurrentStep(), "routeEnded");
}

TEST_F(RouteTest, PositionSurvivesARestart) {
    RouteXml(kRoute);
    PlayerPrefs::SetString("routeStep", "B");
    PlayerPrefs::SetInt("routeStepIndex", 1);
    auto& app = Boot();
    EXPECT_EQ(app.CurrentStep(), "B");
    EXPECT_EQ(app.CurrentStepIndex(), 1);
    EXPECT_EQ(Stored("showOnMapY"), "<absent>") << "the first-run lists are not applied again";
}

TEST_F(RouteTest, AGrownRouteResumesAtItsFirstNewStep) {
    RouteXml(kRoute);
    PlayerPrefs::SetString("routeStep", "routeEnded");
    // An ended position stores the size the route had then. Index 2 means two points were played,
    // and as kRoute has three, the new point C is found at that index.
    PlayerPrefs::SetInt("routeStepIndex", 2);
    PlayerPrefs::SetInt("finalScriptShown", 1);
    auto& app = Boot();
    EXPECT_EQ(app.CurrentStep(), "C");
    EXPECT_EQ(Stored("routeStep"), "C");
    EXPECT_EQ(PlayerPrefs::GetInt("finalScriptShown"), 0) << "the final script plays again at the new end";
}

TEST_F(RouteTest, AnEndedRouteThatDidNotGrowStaysEnded) {
    RouteXml(kRoute);
    PlayerPrefs::SetString("routeStep", "routeEnded");
    // Here the stored index equals the size of the route, so no new point is waiting and the final
    // script keeps its shown mark.
    PlayerPrefs::SetInt("routeStepIndex", 3);
    PlayerPrefs::SetInt("finalScriptShown", 1);
    auto& app = Boot();
    EXPECT_EQ(app.CurrentStep(), "routeEnded");
    EXPECT_EQ(PlayerPrefs::GetInt("finalScriptShown"), 1);
    EXPECT_FALSE(app.CheckOnRoute());
}

TEST_F(RouteTest, AStepNoLongerOnTheRouteResumesAtTheStoredIndex) {
    RouteXml(kRoute);
    PlayerPrefs::SetString("routeStep", "Removed");
    // The name Removed finds no point, so the index decides: point 1 is B.
    PlayerPrefs::SetInt("routeStepIndex", 1);
    auto& app = Boot();
    EXPECT_EQ(app.CurrentStep(), "B") << "the pre-menu's level start already resumed the story";
    // The same stale step read again in a development run, which says what it did.
    Develop();
    PlayerPrefs::SetString("routeStep", "Removed");
    // An empty cached step makes the next call read the store again; without this the B found
    // during Boot would be returned and the stale name never seen.
    app.currentStep.clear();
    EXPECT_EQ(app.CurrentStep(), "B");
    EXPECT_TRUE(Logged("stored route step \"Removed\" is not on Images/Map/route; resuming at step B"));
}

struct OnRouteCase {
    const char* step;
    const char* scene;
    bool expected;
};

TEST_F(RouteTest, CheckOnRouteComparesTheActiveSceneWithTheStep) {
    RouteXml(kRoute);
    auto& app = Boot();
    // The step's location is compared with the active scene: B lies in Y, so B in Z is off the
    // route. The third row jumps from B back to A, so jumps may go backwards.
    const OnRouteCase cases[] = {{"B", "Y", true}, {"B", "Z", false}, {"A", "X", true}, {"C", "Z", true}};
    for (auto& c : cases) {
        app.JumpToStep(c.step);
        Enter(c.scene);
        EXPECT_EQ(app.CheckOnRoute(), c.expected) << c.step << " in " << c.scene;
        // The answer is also left in a field of the app, which must agree with the returned value.
        EXPECT_EQ(app.checkOnRoute, c.expected);
    }
}

TEST_F(RouteTest, JumpStoresTheStepAndItsIndexAndRefusesUnknownSteps) {
    RouteXml(kRoute);
    auto& app = Boot();
    app.JumpToStep("B");
    EXPECT_EQ(app.CurrentStep(), "B");
    EXPECT_EQ(PlayerPrefs::GetInt("routeStepIndex"), 1);
    EXPECT_EQ(Stored("showOnMapX"), "false");
    // A refused jump must leave both the step and its index as they were, so that the stored pair
    // still matches.
    app.JumpToStep("Nowhere");
    EXPECT_EQ(app.CurrentStep(), "B");
    EXPECT_EQ(app.CurrentStepIndex(), 1);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "no step \"Nowhere\""));
}

TEST_F(RouteTest, AfterTheEndTheLocationWaitsForTheLastDialog) {
    RouteXml(kRoute);
    Stand(R"(<stand><reward location="W"/><reward location="W"/></stand>)");
    auto& app = Boot();
    app.JumpToStep("C");
    // C is the last point, so this advance ends the route. From here the location stays empty
    // until isLastDialogShown is set, and then W comes from the stand, as no route point names it.
    app.SetCurrentStep();
    EXPECT_EQ(app.GetLocationOnRoute(), "");
    PlayerPrefs::SetInt("isLastDialogShown", 1);
    EXPECT_EQ(app.GetLocationOnRoute(), "W") << "then the searches decide";
}

TEST_F(RouteTest, LocationsOpenWhenTheRouteReachesThem) {
    RouteXml(kRoute);
    auto& app = Boot();
    // Z is point 2 of kRoute, so it is closed at 0 and 1, open at 2, and stays open at 3, when the
    // route is over.
    struct {
        int index;
        bool zOpen;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (auto& c : cases) {
        app.SetCurrentStepIndex(c.index);
        EXPECT_EQ(app.IsLocationOpened("Z"), c.zOpen) << c.index;
        EXPECT_TRUE(app.IsLocationOpened("W")) << "off the route: always open";
    }
}

TEST_F(RouteTest, NextNotBridgeLocationSkipsBridgesAndSkippedLocations) {
    GameMap(
        R"(<gamemap><location name="X"/><location name="Y" bridge="yes"/><location name="Z"/><location name="W"/></gamemap>)");
    RouteXml(R"(<route>
  <routePoint step="s0" location="X"/>
  <routePoint step="s1" location="Y"/>
  <routePoint step="s2" location="Z"/>
  <routePoint step="s3" location="W"/>
</route>)");
    auto& app = Boot();
    // The shift is added first, then bridges and skipped locations are passed over. Index 0 with
    // shift 1 lands on the bridge Y and moves on to Z; index 1 with Z skipped goes on to W. Sums
    // beyond the last point, such as 3+1, give an empty name.
    struct {
        int index, shift;
        bool zSkipped;
        const char* expected;
    } cases[] = {{0, 0, false, "X"}, {0, 1, false, "Z"}, {1, 0, false, "Z"}, {1, 0, true, "W"},
                 {3, 0, false, "W"}, {3, 1, false, ""},  {2, 5, false, ""}};
    for (auto& c : cases) {
        // Clears the mark of an earlier row, so that Z is skipped only where the row asks for it.
        PlayerPrefs::DeleteKey("PayForLocationZ");
        if (c.zSkipped) PlayerPrefs::SetInt("PayForLocationZ", 1);
        app.SetCurrentStepIndex(c.index);
        EXPECT_EQ(app.GetNextNotBridgeLocation(c.shift), c.expected) << c.index << "+" << c.shift;
    }
}

TEST_F(RouteTest, LookupsTakeTheFirstMatch) {
    RouteXml(R"(<route>
  <routePoint step="a" location="X"/>
  <routePoint step="b" location="Y"/>
  <routePoint step="c" location="X"/>
  <routePoint step="" location="Z"/>
  <routePoint step="d"/>
</route>)");
    auto& app = Boot();
    ASSERT_EQ(app.route.size(), 3u) << "points without step or location are skipped";
    // Indices count the points that were kept. X occurs at 0 and 2, and the lookup by location
    // takes the first.
    EXPECT_EQ(app.GetRouteIndexByStep("c"), 2);
    EXPECT_EQ(app.GetRouteIndexByStep("zz"), -1);
    EXPECT_EQ(app.GetRouteByStep("zz"), nullptr);
    EXPECT_EQ(app.GetFirstRouteByLocation("X")->step(), "a");
    // The only point for Z had an empty step and was dropped, so the lookup finds nothing.
    EXPECT_EQ(app.GetFirstRouteByLocation("Z"), nullptr);
}

TEST_F(RouteTest, WithoutARouteFileTheMapIsPlayedFreely) {
    auto& app = Boot();
    EXPECT_FALSE(app.hasRoute);
    EXPECT_EQ(app.CurrentStep(), "");
    EXPECT_FALSE(app.SetCurrentStep());
    EXPECT_FALSE(app.CheckOnRoute());
    EXPECT_EQ(app.GetLocationOnRoute(), "");
    // With no route there is nothing to wait for, so a location counts as open.
    EXPECT_TRUE(app.IsLocationOpened("Z"));
}

TEST_F(RouteTest, ABrokenRouteFileIsReportedAndCountsAsNone) {
    // The routePoint element is not closed, so the text cannot be parsed and no part of it is
    // used.
    RouteXml("<route>\n<routePoint step=\"A\" location=\"X\">\n</route>");
    auto& app = Boot();
    EXPECT_FALSE(app.hasRoute);
    Develop();
    // Loads the file a second time, now in a development run, so that the message can be looked
    // for.
    EXPECT_FALSE(app.LoadRoute());
    EXPECT_TRUE(Logged("In: Images/Map/route error: ")) << h.Problems();
}

TEST_F(RouteTest, ARouteWithoutUsablePointsEndsAtOnce) {
    RouteXml(R"(<route><routePoint step="A"/></route>)");
    auto& app = Boot();
    // The file itself is valid, so a route exists, but its one point lacks a location. With no
    // points left, position 0 is already past the end.
    EXPECT_TRUE(app.hasRoute);
    EXPECT_EQ(app.CurrentStep(), "routeEnded");
}

TEST_F(RouteTest, ResetProgressForgetsThePosition) {
    RouteXml(kRoute);
    auto& app = Boot();
    app.SetCurrentStep();
    EXPECT_EQ(app.CurrentStep(), "B");
    // The store is emptied before the reset, so the app finds no saved step and treats this as a
    // first run, map lists of step A included.
    PlayerPrefs::DeleteAll();
    app.ResetProgress();
    EXPECT_EQ(app.CurrentStep(), "A") << "the first run again";
    EXPECT_EQ(Stored("showOnMapY"), "true");
}

} // namespace

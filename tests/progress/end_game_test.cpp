// The end of a location: EndGame waits for the location's game to run out of objects, ends
// the location once, and either opens the end screen (which counts, scores and stores the
// finish) or, for a bridge location, stores three stars and moves on.
#include "progress/progress_fixture.h"

#include "progress/stars_counter_manager.h"

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"

#include <fstream>
#include <sstream>

namespace {

using progress_test::Location;
using progress_test::ProgressFixture;
using progress_test::ProgressGame;

class EndGameTest : public ProgressFixture {};

TEST_F(EndGameTest, TheEndScreenOpensThreeSecondsAfterTheLastFindAndOnlyOnce) {
    Start();
    h.StepSeconds(1);
    EXPECT_FALSE(EndScreen()->activeSelf()) << "nothing is found yet";
    // The end screen is held back only by this flag: EndGame notices it in the next step and sets
    // stop. The waits of 2.9 and 0.2 seconds then fall on either side of the three-second delay.
    game.noItemsLeft = true;
    h.Step();
    EXPECT_TRUE(End().stop);
    h.StepSeconds(2.9);
    EXPECT_FALSE(EndScreen()->activeSelf());
    EXPECT_FALSE(End().IsEndDialogOpen());
    h.StepSeconds(0.2);
    EXPECT_TRUE(EndScreen()->activeSelf());
    EXPECT_TRUE(End().IsEndDialogOpen());
    EXPECT_TRUE(End().levelEnded);
    EXPECT_EQ(rules.completed, std::vector<std::string>{"Kitchen"});
    EXPECT_TRUE(h.log().Contains("VORTANE - EndGame - DialogTrue  游戏结束 "));
    EXPECT_TRUE(h.log().Contains("弹出评价面板"));

    // A second request (a rule's completed action, say) changes nothing.
    End().DialogTrue();
    EXPECT_EQ(rules.completed.size(), 1u);
    EXPECT_EQ(Pref("FindGameKitchen"), 1);
    EXPECT_EQ(Pref("PlayedLevelsRateCount"), 1);
}

TEST_F(EndGameTest, ARuleThatTookTheLastFindOverKeepsTheEndScreenAway) {
    Start();
    // The cancel comes before the last find. Four seconds is longer than the usual delay, and stop
    // remaining false shows that EndGame did not act on the empty location at all.
    End().CancelEndscreen();
    game.noItemsLeft = true;
    h.StepSeconds(4);
    EXPECT_FALSE(EndScreen()->activeSelf());
    EXPECT_FALSE(End().stop);
    EXPECT_FALSE(Pref("FindGameKitchen", 0));
}

TEST_F(EndGameTest, TheFindGameReachesTheEndThroughItsService) {
    Start();
    auto* service = engine::FindService<game::EndScreenService>();
    // The service is the same object as the scene's EndGame, seen through its interface, so a
    // caller needs no knowledge of the component.
    ASSERT_EQ(service, static_cast<game::EndScreenService*>(&End()));
    service->DialogTrue();
    EXPECT_TRUE(service->IsEndDialogOpen());
    engine::Destroy(engine::GameObject::Find("GameController"));
    // The destruction takes effect during this step; only then is the service looked up again.
    h.Step();
    EXPECT_EQ(engine::FindService<game::EndScreenService>(), nullptr)
        << "a destroyed end screen is not reached";
}

TEST_F(EndGameTest, AFirstFinishCountsThePassAndGivesPreviewHints) {
    Start();
    EXPECT_EQ(App().kivoPlayer->FeaturePreviewHint(), 3) << "a fresh game's preview hints";
    End().DialogTrue();
    EXPECT_EQ(Pref("FindGameKitchen"), 1);
    EXPECT_EQ(Pref("PassedLevelsCount"), 1) << "without a route the end screen counts the pass";
    // Kitchen has build index 2, so the stored value is the index after it.
    EXPECT_EQ(Pref("MaxPlayedLevel"), 3) << "the next location opens";
    // The three hints of a fresh game plus a gift of two.
    EXPECT_EQ(Pref("PreviewHint"), 5);
    EXPECT_EQ(Screen().sceneBuildIndex, 2);
    EXPECT_EQ(Screen().sceneBuildName, "Kitchen");
    EXPECT_EQ(game::EndScreenController::Instance.Get(), &Screen());
}

TEST_F(EndGameTest, ASecondFinishAddsToThePassCountAndGivesNoPreviewHints) {
    Write({});
    // The preferences are stored before Start, so the game begins with Kitchen already finished
    // once. Only Kitchen's own count then rises, from 1 to 2; the number of passed locations
    // remains 1 because Kitchen is already in it.
    engine::PlayerPrefs::SetInt("FindGameKitchen", 1);
    engine::PlayerPrefs::SetInt("PassedLevelsCount", 1);
    engine::PlayerPrefs::SetInt("PreviewHint", 4);
    Start();
    End().DialogTrue();
    EXPECT_EQ(Pref("FindGameKitchen"), 2);
    EXPECT_EQ(Pref("PassedLevelsCount"), 1);
    EXPECT_EQ(Pref("PreviewHint"), 4);
}

TEST_F(EndGameTest, TheFirstFinishNeverLiftsPreviewHintsAboveTen) {
    struct Case {
        int current, gift;
    };
    // The gift is two, cut down to what is missing to ten: 8 gets 2, 9 gets 1 and 10 gets nothing.
    // A player who already has more, such as 14, gets nothing and loses nothing.
    for (Case c : {Case{0, 2}, Case{3, 2}, Case{8, 2}, Case{9, 1}, Case{10, 0}, Case{14, 0}, Case{999, 0}})
        EXPECT_EQ(game::EndScreenController::PreviewHintsForFirstFinish(c.current), c.gift) << c.current;

    Write({});
    engine::PlayerPrefs::SetInt("PreviewHint", 9);
    Start();
    End().DialogTrue();
    EXPECT_EQ(Pref("PreviewHint"), 10);
}

TEST_F(EndGameTest, OnTheRouteTheStepAdvancesAndCountsThePassInstead) {
    // Both steps name Kitchen, so the location still matches after the first advance. Ending on
    // "second" shows that one finish moves the route by exactly one step.
    Start(
        {.route =
             R"(<routePoint step="first" location="Kitchen"/><routePoint step="second" location="Kitchen"/>)"});
    ASSERT_TRUE(App().hasRoute);
    ASSERT_EQ(App().CurrentStep(), "first");
    End().DialogTrue();
    EXPECT_EQ(App().CurrentStep(), "second");
    EXPECT_EQ(Pref("PassedLevelsCount"), 1) << "counted once, by the route";
    EXPECT_EQ(Pref("FindGameKitchen"), 1);
}

TEST_F(EndGameTest, PointsScoringStoresTheStarsAndShowsTheScore) {
    Start();
    // The time bonus of 7142.86 equals 10000 * 300 / (300 + 120). With the 5000 points that makes
    // 12142.86, and the stored and shown score drops the fraction instead of rounding up to 12143.
    App().SetScoreValue(5000);
    game.timeSpend = 120;
    End().DialogTrue();
    EXPECT_EQ(Screen().score, 12142);
    EXPECT_EQ(Child("EndScreen/ScoreText")->GetComponent<engine::Text>()->text, "12142");
    EXPECT_EQ(Pref("Stars_L2"), 2);
    EXPECT_EQ(Pref("starsCount"), 2);
    EXPECT_EQ(game.savedPlayedItems, 1) << "the next pass asks for other objects";
    EXPECT_TRUE(h.log().Contains("Score for level Kitchen = 5000"));
    EXPECT_TRUE(h.log().Contains("baseScore = 10000; baseTimeSpend =  300"));
    EXPECT_TRUE(h.log().Contains("timeSpend = 120; timeBonus =  7142.86"));
    EXPECT_TRUE(h.log().Contains("sceneScore = 12142.9"));

    std::ifstream record(h.dataDir() / "analytics.jsonl");
    std::stringstream text;
    text << record.rdbuf();
    // The event is looked up in the raw text, so the order of its fields matters here. The match
    // stops after LevelIndex and leaves the later parameters unchecked.
    EXPECT_NE(
        text.str().find(R"("event":"EventLevelEnd","parameters":{"LevelName":"Kitchen","LevelIndex":1,)"),
        std::string::npos)
        << text.str();
}

TEST_F(EndGameTest, ABetterResultReplacesTheStoredStarsAndAWorseOneDoesNot) {
    Write({});
    // The three stored stars are better than this finish, so they remain. The total still goes
    // from 7 to 8, which means this finish earned one star.
    engine::PlayerPrefs::SetInt("Stars_L2", 3);
    engine::PlayerPrefs::SetInt("starsCount", 7);
    Start();
    End().DialogTrue();
    EXPECT_EQ(Pref("Stars_L2"), 3);
    EXPECT_EQ(Pref("starsCount"), 8) << "every finish adds its stars to the total";
}

TEST_F(EndGameTest, TimeScoringUsesThePuzzlesSeconds) {
    Start({.level = R"(baseScore="10000" itemScore="-1" baseTime="300")"});
    game.kind = game::LevelGameService::Kind::Puzzle;
    game.timeSpend = 80;
    // These points must not reach the result: the score is 10000 * 300 / 80 = 37500, without the
    // 123.
    App().SetScoreValue(123);
    End().DialogTrue();
    EXPECT_EQ(Screen().score, 37500);
    EXPECT_EQ(Pref("Stars_L2"), 3);
    EXPECT_EQ(game.savedPlayedItems, 0);
    EXPECT_FALSE(h.log().Contains("timeSpend ="));
}

TEST_F(EndGameTest, TheStarsShowOneByOneAndEachCountsOnTheCounter) {
    struct Case {
        float timeSpend;
        int points, stars;
        std::vector<double> shownAt; // seconds after the end screen opened
    };
    // One or two stars appear half a second apart, three a full second apart, so the moments have
    // to be given case by case.
    const Case cases[] = {
        {300, 0, 1, {0.5}},
        {0, 3000, 2, {0.5, 1.0}},
        {0, 13000, 3, {1.0, 2.0, 3.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        // Each case runs in a game of its own; stars left on the counter or in the preferences
        // would shift the next case's numbers.
        ProgressGame run;
        run.Start();
        run.game.timeSpend = c.timeSpend;
        run.App().SetScoreValue(c.points);
        run.End().DialogTrue();
        auto* stars = run.Child("EndScreen/Stars")->GetComponent<engine::Image>();
        auto* counter = run.Child("EndScreen/Counter")->GetComponent<game::StarsCounterManager>();
        double t = 0;
        for (size_t shown = 0; shown < c.shownAt.size(); ++shown) {
            // Each star is checked 0.05 seconds before and after its moment, and t holds the time
            // already played. For the second of three stars the wait is 2.0 - 1.05 - 0.05 = 0.9
            // seconds.
            run.h.StepSeconds(c.shownAt[shown] - t - 0.05);
            EXPECT_EQ(counter->starsCount, static_cast<int>(shown)) << "before star " << shown + 1;
            run.h.StepSeconds(0.1);
            t = c.shownAt[shown] + 0.05;
            EXPECT_EQ(counter->starsCount, static_cast<int>(shown + 1));
            // starSprites is indexed by the number of stars shown, so the first star is entry 1.
            EXPECT_EQ(stars->sprite, run.starSprites[shown + 1]);
            EXPECT_FLOAT_EQ(stars->color.a, 1);
        }
        run.h.StepSeconds(2);
        EXPECT_EQ(counter->starsCount, c.stars) << "no star more";
        EXPECT_EQ(run.Pref("startStarsCount"), c.stars) << "the next end screen starts from here";
    }
}

TEST_F(EndGameTest, ThreeStarsDimBeforeEachStarShows) {
    Start();
    App().SetScoreValue(13000);
    End().DialogTrue();
    auto* stars = Child("EndScreen/Stars")->GetComponent<engine::Image>();
    // With three stars the first one shows at one second: 0.8 is still in the dimmed stretch, and
    // 0.25 more gives 1.05, just past it.
    h.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(stars->color.a, 0.3f);
    h.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(stars->color.a, 1);
    EXPECT_EQ(stars->sprite, starSprites[1]);
}

TEST_F(EndGameTest, AchievementsCountALocationWithoutBlackScreensOrHints) {
    struct Case {
        int blackScreens;
        bool hintControls;
        int hints;
        int withoutBlackScreen, withoutHint;
    };
    // The two achievements are counted apart: a black screen costs only the first and a used hint
    // only the second.
    const Case cases[] = {
        {0, true, 0, 1, 1},
        {1, true, 0, 0, 1},
        {0, true, 2, 1, 0},
        {0, false, 0, 1, 0}, // no in-scene hint controls: nothing to count
    };
    for (const auto& c : cases) {
        ProgressGame run;
        run.Start();
        run.game.countBlackScreen = c.blackScreens;
        run.hints.countHint = c.hints;
        // Without this service a hint count of 0 is not enough, since EndGame has nobody to ask
        // and leaves the achievement alone.
        if (c.hintControls) engine::ProvideService<game::HintCountService>(&run.hints);
        run.End().DialogTrue();
        EXPECT_EQ(run.Pref("AchivLevelsWithoutBlackScreen", 0), c.withoutBlackScreen) << c.blackScreens;
        EXPECT_EQ(run.Pref("AchivLevelsWithoutHint", 0), c.withoutHint) << c.hints;
    }
}

TEST_F(EndGameTest, ABridgeNeverShowsAnEndScreenAndStoresThreeStars) {
    Start({.map = R"(bridge="yes")"});
    End().DialogTrue();
    EXPECT_FALSE(EndScreen()->activeSelf());
    // The stars are stored with no score having been set or worked out.
    EXPECT_EQ(Pref("Stars_L2"), 3);
    EXPECT_EQ(Pref("MaxPlayedLevel"), 3);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("FindGameKitchen")) << "a bridge is not counted as a find";
    // Off the route and skipping the map: on to the next scene (here the loading screen).
    h.StepSeconds(0.25); // the load waits 0.1 s for its activity indicator
    EXPECT_EQ(ActiveScene(), "LoadScreen");
}

TEST_F(EndGameTest, ABridgeWhoseRouteEndedGoesToTheLoadingScreen) {
    Start({.map = R"(bridge="yes")", .route = R"(<routePoint step="last" location="Kitchen"/>)"});
    // This has to hold for the test to mean anything: off the route a bridge also ends up at
    // LoadScreen, so the scene alone would not tell the two ways apart.
    ASSERT_TRUE(App().CheckOnRoute());
    End().DialogTrue();
    EXPECT_EQ(App().CurrentStep(), game::Route::routeEnded);
    h.StepSeconds(0.25); // the load waits 0.1 s for its activity indicator
    EXPECT_EQ(ActiveScene(), "LoadScreen");
}

TEST_F(EndGameTest, ATrialPlayReturnsToTheMapUnscored) {
    Start();
    // The flag is global and the finish clears it, so one trial does not turn the next play into
    // another.
    game::PrefsTools::IsTryPlayGame() = true;
    App().SetScoreValue(5000);
    End().DialogTrue();
    EXPECT_FALSE(game::PrefsTools::IsTryPlayGame());
    EXPECT_FALSE(EndScreen()->activeSelf());
    // The rules are not told of a completed location, and no stars are stored despite the points
    // set above.
    EXPECT_TRUE(rules.completed.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Stars_L2"));
    h.StepSeconds(0.25); // the load waits 0.1 s for its activity indicator
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(EndGameTest, AnEndScreenWithoutAStarCounterStillScores) {
    Start({.starCounter = false});
    App().SetScoreValue(13000);
    End().DialogTrue();
    // Four seconds reach beyond the third star's moment at three seconds, so the last picture must
    // be showing. The empty problem list shows that the missing counter raised no complaint.
    h.StepSeconds(4);
    EXPECT_EQ(Pref("Stars_L2"), 3);
    EXPECT_EQ(Child("EndScreen/Stars")->GetComponent<engine::Image>()->sprite, starSprites[3]);
    EXPECT_EQ(h.Problems(), "");
}

TEST_F(EndGameTest, ALocationMissingFromTheRegistryIsLogged) {
    // Leaving the level out keeps Kitchen out of the registry. The finish logs this and carries
    // on, so the player still gets an end screen.
    Start({.level = std::nullopt});
    End().DialogTrue();
    EXPECT_TRUE(h.log().Contains("we have no LevelParameters for LevelName = Kitchen"));
    EXPECT_TRUE(EndScreen()->activeSelf());
}

} // namespace

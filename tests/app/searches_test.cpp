// Which location the game offers once the story no longer decides.
#include "app_fixture.h"

#include "engine/io/player_prefs.h"

using app_test::AppFixture;
using engine::PlayerPrefs;

namespace {

// Level numbers: L1 2, L2 3, L3 4, D1 5, P1 6, P2 7, Pa 8, Br 9; LoadScreen 10.
struct SearchTest : AppFixture {
    // The base fixture is set up first, then the scenes, whose order gives the level numbers used
    // throughout, then the map and a level file for each location. Tests add their stand rewards,
    // or another map, before they call Boot.
    void SetUp() override {
        AppFixture::SetUp();
        Scenes({"L1", "L2", "L3", "D1", "P1", "P2", "Pa", "Br"});
        GameMap(R"(<gamemap>
  <location name="L1"/><location name="L2"/><location name="L3" pass="1"/><location name="D1"/>
  <location name="P1"/><location name="P2"/><location name="Pa" game_type="pairs"/>
  <location name="Br" bridge="yes"/>
</gamemap>)");
        SceneLevel("L1", R"(game_type="list")");
        SceneLevel("L2", R"(game_type="contour")");
        SceneLevel("L3", R"(game_type="list")");
        SceneLevel("D1", R"(game_type="differences")");
        SceneLevel("P1", R"(game_type="swapable")");
        SceneLevel("P2", R"(game_type="rotation")");
        SceneLevel("Pa", R"(game_type="pairs")");
        // Br has a list level like L1 to L3, so only its bridge mark in the map can keep it out of
        // the list search.
        SceneLevel("Br", R"(game_type="list")");
    }
    // Every location gets `rewards` stand rewards.
    void StandWith(std::initializer_list<std::pair<const char*, int>> rewards) {
        std::string xml = "<stand>";
        for (auto& [name, count] : rewards)
            for (int i = 0; i < count; ++i)
                xml += std::string("<reward location=\"") + name + "\"/>";
        Stand(xml + "</stand>");
    }
    // Here n is a level number, so L1 is 2. The unseen items are the maximum less the played:
    // Items(2, 8, 10) leaves L1 two.
    static void Items(int n, int played, int maximum) {
        PlayerPrefs::SetInt("PlayedItemsCount_" + std::to_string(n), played);
        PlayerPrefs::SetInt("MaxPlayedItemsCount_" + std::to_string(n), maximum);
    }
};

// The prepare step is a plain function pointer, so its lambdas capture nothing and can only change
// the preference store.
struct ListCase {
    const char* what;
    void (*prepare)();
    const char* expected;
};

TEST_F(SearchTest, ListSearchPrefersUnseenItemsThenFewestStandItems) {
    StandWith({{"L1", 2}, {"L2", 3}, {"L3", 2}, {"Br", 2}});
    // In the third row L1 has 10 - 8 = 2 unseen items and L2 has 10 - 5 = 5, so L2 wins. The
    // fourth row adds a pass count of 2 for L2 and the answer goes back to L1.
    const ListCase cases[] = {
        {"nothing played: fewest stand items, the earlier on a tie", [] {}, "L1"},
        {"unseen items win", [] { Items(3, 3, 10); }, "L2"},
        {"more unseen items win", [] { Items(2, 8, 10), Items(3, 5, 10); }, "L2"},
        {"more unseen items but more stand items lose",
         [] { Items(2, 8, 10), Items(3, 5, 10), PlayerPrefs::SetInt("FindGameL2", 2); }, "L1"},
        {"a fixed pass does not count its items", [] { Items(4, 0, 10); }, "L1"},
        {"a bridge is never offered", [] { Items(9, 0, 10); }, "L1"},
        {"all rewards earned: nothing",
         [] {
             PlayerPrefs::SetInt("FindGameL1", 2);
             PlayerPrefs::SetInt("FindGameL3", 2);
             PlayerPrefs::SetInt("FindGameL2", 2);
             PlayerPrefs::SetInt("Stars_L3", 3);
         },
         ""},
    };
    // One app serves all the cases, because the search reads the store on each call and keeps no
    // earlier answer.
    auto& app = Boot();
    for (auto& c : cases) {
        // Every case starts from an empty store, so its prepare step must set all it relies on.
        PlayerPrefs::DeleteAll();
        c.prepare();
        EXPECT_EQ(app.GetLocationWithLessPassesAndStandItems(), c.expected) << c.what;
    }
}

TEST_F(SearchTest, TheActiveSceneIsNeverOffered) {
    StandWith({{"L1", 2}, {"L2", 3}});
    auto& app = Boot();
    Enter("L1");
    // With nothing played L1 would win, as in the first row of the list cases. Standing in it
    // moves the answer to L2.
    EXPECT_EQ(app.GetLocationWithLessPassesAndStandItems(), "L2");
}

TEST_F(SearchTest, OtherKindsOfLocation) {
    StandWith({{"D1", 2}, {"P1", 1}, {"P2", 3}});
    auto& app = Boot();
    EXPECT_EQ(app.GetLocationDiffWithLessPassesAndStandItems(), "D1");
    EXPECT_EQ(app.GetLocationPuzzleWithLessStandItems(), "P2") << "P1's only reward is earned";
    EXPECT_EQ(app.GetLocationPairsWithLessStandItems(), "Pa") << "pairs are offered without rewards";
    // D1 is level 5 and keeps 4 - 1 = 3 differences unseen, which is enough to offer it although
    // its pass count is now 2.
    Items(5, 1, 4);
    PlayerPrefs::SetInt("FindGameD1", 2);
    EXPECT_EQ(app.GetLocationDiffWithLessPassesAndStandItems(), "D1") << "by its unseen differences";
}

TEST_F(SearchTest, NextLocationIsTheHighestReachedUntilTheEndOfTheMap) {
    // A location with a single reward counts as finished before it is played, so from the start
    // only D1, with two, has something left to earn.
    StandWith({{"L1", 1}, {"L2", 1}, {"L3", 1}, {"D1", 2}, {"P1", 1}, {"P2", 1}, {"Pa", 1}});
    auto& app = Boot();
    EXPECT_EQ(app.GetNextLocation(), 2) << "a fresh game starts at the first location";
    app.SetMaxPlayedLevel(7);
    EXPECT_EQ(app.GetNextLocation(), 7);
    // The locations end at 9 and 10 is the loading screen, so a maximum of 10 means the whole map
    // has been reached and the searches take over.
    app.SetMaxPlayedLevel(10);
    EXPECT_EQ(app.GetNextLocation(), 5) << "list locations done: the differences";
    PlayerPrefs::SetInt("FindGameD1", 2);
    // Every search comes back empty: a random registered location.
    const int random = app.GetNextLocation();
    EXPECT_GE(random, 2);
    EXPECT_LE(random, 9);
}

TEST_F(SearchTest, RandomLocationIsARegisteredOneOtherThanTheActiveScene) {
    auto& app = Boot();
    Enter("L2");
    // The choice is random, so it is drawn many times. If L2 were one of eight even choices, fifty
    // draws would miss it only about once in 800 runs.
    for (int i = 0; i < 50; ++i) {
        std::string name = app.GetRandomLocation();
        EXPECT_TRUE(app.LevelsData.Contains(name)) << name;
        EXPECT_NE(name, "L2");
    }
}

TEST_F(SearchTest, RandomLocationWithOnlyTheActiveSceneAnswersIt) {
    // This replaces the map from SetUp. With nothing else to choose, the active scene is answered
    // instead of an empty name or an endless search.
    GameMap(R"(<gamemap><location name="L1"/></gamemap>)");
    auto& app = Boot();
    Enter("L1");
    EXPECT_EQ(app.GetRandomLocation(), "L1");
}

} // namespace

// Stored progress: defaults of a fresh store, the cache rules of the accessors, stars and
// played items that never go back.
#include "app_fixture.h"

#include "app/client_event_listener.h"
#include "app/event_manager.h"
#include "app/help_functions.h"
#include "app/hint_bonus_time.h"
#include "app/prefs_tools.h"

#include "engine/io/player_prefs.h"

using app_test::AppFixture;
using engine::PlayerPrefs;
using game::HelpFunctions;
using game::PrefsTools;

namespace {

// Checks the progress that AppController, HelpFunctions and PrefsTools keep in the shared
// PlayerPrefs store. The fixture writes a map with the single location A, and a test body then
// calls Boot. A value put into the store before Boot shows what the app reads for itself; a value
// put there afterwards shows whether a cached copy hides it. Many expectations therefore look at
// both the accessor and the raw key, since the two can differ.
struct ProgressTest : AppFixture {
    void SetUp() override {
        AppFixture::SetUp();
        Scenes({"A"});
        GameMap(R"(<gamemap><location name="A"/></gamemap>)");
        SceneLevel("A", R"(game_type="list")");
    }
};

TEST_F(ProgressTest, AFreshStoreAnswersTheDefaults) {
    auto& app = Boot();
    EXPECT_EQ(app.LastPlayedLevel(), 2);
    EXPECT_EQ(app.LastPlayedGameLevel(), 2);
    EXPECT_EQ(app.MaxPlayedLevel(), 2);
    EXPECT_FLOAT_EQ(app.SoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(app.MusicVolume(), 0.5f);
    EXPECT_EQ(PrefsTools::GetHint(), 3);
    EXPECT_TRUE(PrefsTools::CanHintByNum());
    EXPECT_FALSE(app.ShallShowLeaderboard());
    EXPECT_TRUE(app.IsDayEndedForHintBonus());
    // Nothing is stored for these levels. Stars and the maximum item count then answer -1, but the
    // played count answers 0, so a caller must not test them for "nothing yet" in the same way.
    for (int n : {2, 5, 40}) {
        EXPECT_EQ(HelpFunctions::GetStarsForLevel(n), -1);
        EXPECT_EQ(HelpFunctions::GetPlayedItemsCountForLevel(n), 0);
        EXPECT_EQ(HelpFunctions::GetMaxPlayedItemsCountForLevel(n), -1);
        EXPECT_TRUE(HelpFunctions::GetPlayedItemsForLevel(n).empty());
    }
}

TEST_F(ProgressTest, LevelAccessorsIgnoreValuesThatWouldGoBack) {
    auto& app = Boot();
    // The rows run in order on one app and state the three values after the step, so a row builds
    // on those before it: the 6 from the third row stays to the end. Moving a row changes what the
    // others must expect.
    struct {
        const char* what;
        void (*set)(game::AppController&);
        int last, lastGame, max;
    } steps[] = {
        {"last played 1 is ignored", [](game::AppController& a) { a.SetLastPlayedLevel(1); }, 2, 2, 2},
        {"last played 0 is ignored", [](game::AppController& a) { a.SetLastPlayedLevel(0); }, 2, 2, 2},
        {"last played 6", [](game::AppController& a) { a.SetLastPlayedLevel(6); }, 6, 2, 2},
        {"max rises", [](game::AppController& a) { a.SetMaxPlayedLevel(7); }, 6, 2, 7},
        {"max never falls", [](game::AppController& a) { a.SetMaxPlayedLevel(4); }, 6, 2, 7},
        {"last game level takes any value", [](game::AppController& a) { a.SetLastPlayedGameLevel(3); }, 6, 3,
         7},
    };
    for (auto& s : steps) {
        s.set(app);
        EXPECT_EQ(app.LastPlayedLevel(), s.last) << s.what;
        // The fallback equals the default level 2, so this line passes both for a stored 2 and for
        // a key that was never written.
        EXPECT_EQ(PlayerPrefs::GetInt("LastPlayedLevel", 2), s.last) << s.what;
        EXPECT_EQ(app.LastPlayedGameLevel(), s.lastGame) << s.what;
        EXPECT_EQ(app.MaxPlayedLevel(), s.max) << s.what;
        EXPECT_EQ(PlayerPrefs::GetInt("MaxPlayedLevel", 2), s.max) << s.what;
    }
}

TEST_F(ProgressTest, MaximumNotYetReadCannotBeLowered) {
    PlayerPrefs::SetInt("MaxPlayedLevel", 9);
    auto& app = Boot();
    // The setter is the first use of the maximum in this body. It must compare 4 with the stored
    // 9, not with an empty cache, or the player's progress would be overwritten.
    app.SetMaxPlayedLevel(4);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxPlayedLevel"), 9);
    EXPECT_EQ(app.MaxPlayedLevel(), 9);
}

TEST_F(ProgressTest, WritersReachTheFileAtOnce) {
    auto& app = Boot();
    app.SetMaxPlayedLevel(5);
    HelpFunctions::SetStarsForLevel(5, 2);
    app.SetMusicVolume(0.25f);
    EXPECT_FALSE(PlayerPrefs::Current()->HasUnsavedChanges());
    // A second store opened on the same folder sees what is on disk, so values held only in the
    // live store's memory would fail here.
    engine::PrefStore reopened;
    ASSERT_TRUE(reopened.Open(h.dataDir()));
    EXPECT_EQ(reopened.GetInt("MaxPlayedLevel"), 5);
    EXPECT_EQ(reopened.GetInt("Stars_L5"), 2);
    EXPECT_FLOAT_EQ(reopened.GetFloat("MusicVolume"), 0.25f);
}

TEST_F(ProgressTest, VolumesAreCachedOnceRead) {
    PlayerPrefs::SetFloat("SoundVolume", 0.8f);
    auto& app = Boot();
    EXPECT_FLOAT_EQ(app.SoundVolume(), 0.8f);
    // This write goes past the property, so the cached 0.8 must stay in force.
    PlayerPrefs::SetFloat("SoundVolume", 0.1f);
    EXPECT_FLOAT_EQ(app.SoundVolume(), 0.8f) << "writers go through the property";
    app.SetSoundVolume(0.0f);
    EXPECT_FLOAT_EQ(app.SoundVolume(), 0.0f) << "zero is a volume, not 'unread'";
}

TEST_F(ProgressTest, LeaderboardFlagIsStoredOnlyWhenItChanges) {
    auto& app = Boot();
    // False is already the answer of a fresh store, so the setter sees no change and creates no
    // key.
    app.SetShallShowLeaderboard(false);
    EXPECT_FALSE(PlayerPrefs::HasKey("ShowLeaderboard"));
    app.SetShallShowLeaderboard(true);
    EXPECT_EQ(PlayerPrefs::GetInt("ShowLeaderboard"), 1);
    EXPECT_TRUE(app.ShallShowLeaderboard());
}

TEST_F(ProgressTest, StarsNeverGoDownAndAFirstThreeCounts) {
    auto& app = Boot();
    struct {
        int stars;
        int stored;
        // The last column counts levels that reached three stars. It rises when level 5 goes from
        // 2 to 3 and stays at 1 when 3 is set again, so replaying a level cannot count it twice.
        int maxStarsLevels;
    } steps[] = {{2, 2, 0}, {1, 2, 0}, {3, 3, 1}, {3, 3, 1}, {2, 3, 1}};
    for (auto& s : steps) {
        HelpFunctions::SetStarsForLevel(5, s.stars);
        EXPECT_EQ(HelpFunctions::GetStarsForLevel(5), s.stored) << s.stars;
        EXPECT_EQ(app.AchivMaxStarsLevels(), s.maxStarsLevels) << s.stars;
    }
    EXPECT_EQ(HelpFunctions::GetStarsForLevel(6), -1) << "per location";
}

TEST_F(ProgressTest, PlayedItemsOnlyGrow) {
    Boot();
    // Names are merged into the stored list in order of first appearance, with a comma after each.
    // In the second row cup is known, so only lamp is added; in the last row bell is taken once
    // and the empty name is dropped, which gives 4.
    struct {
        std::vector<std::string> names;
        const char* stored;
        int count;
    } steps[] = {{{"cup", "key"}, "cup,key,", 2},
                 {{"cup", "lamp"}, "cup,key,lamp,", 3},
                 {{}, "cup,key,lamp,", 3},
                 {{"bell", "bell", ""}, "cup,key,lamp,bell,", 4}};
    for (auto& s : steps) {
        HelpFunctions::SetPlayedItemsForLevel(4, s.names);
        EXPECT_EQ(PlayerPrefs::GetString("PlayedItems_4"), s.stored);
        EXPECT_EQ(HelpFunctions::GetPlayedItemsCountForLevel(4), s.count);
    }
    EXPECT_EQ(HelpFunctions::GetPlayedItemsForLevel(4),
              (std::vector<std::string>{"cup", "key", "lamp", "bell"}));
    EXPECT_TRUE(HelpFunctions::GetPlayedItemsForLevel(5).empty());
}

TEST_F(ProgressTest, PlayedItemsReadPastEmptyEntries) {
    Boot();
    // Written directly, since the setter drops empty names. The leading and the doubled comma give
    // empty entries that the reader must skip.
    PlayerPrefs::SetString("PlayedItems_3", ",cup,,key,");
    EXPECT_EQ(HelpFunctions::GetPlayedItemsForLevel(3), (std::vector<std::string>{"cup", "key"}));
}

TEST_F(ProgressTest, HintBonusDayLastsTwentyFourHours) {
    auto& app = Boot();
    using namespace std::chrono;
    const auto now = game::HintBonusTime::Now();
    struct {
        hours ago;
        bool ended;
    } cases[] = {{hours(24), true}, {hours(23), false}, {hours(25), true}, {hours(0), false}};
    for (auto& c : cases) {
        // The extra second moves a row clear of the limit: 24 hours becomes 24:00:01 and has
        // ended, while 23 hours becomes 23:00:01 and has not.
        PlayerPrefs::SetString("HintBonusStartTime", game::HintBonusTime::Format(now - c.ago - seconds(1)));
        EXPECT_EQ(app.IsDayEndedForHintBonus(), c.ended) << c.ago.count() << " h";
    }
    // Passing true stores the current time as a new start, which is why the getter answers false
    // right afterwards.
    app.SetIsDayEndedForHintBonus(true);
    std::string stored = PlayerPrefs::GetString("HintBonusStartTime");
    EXPECT_TRUE(game::HintBonusTime::Parse(stored).has_value()) << stored;
    // Ten characters of date, the T and eight of time make 19, which leaves no room for a fraction
    // or a zone suffix.
    EXPECT_EQ(stored.size(), 19u) << "ISO 8601 local time: " << stored;
    EXPECT_FALSE(app.IsDayEndedForHintBonus()) << "a day has just begun";
}

TEST_F(ProgressTest, AnUnreadableHintBonusTimeEndsTheDay) {
    auto& app = Boot();
    // The strings fail in different ways: no date, a month 13, a space in place of the T, and a
    // trailing Z.
    for (const char* bad :
         {"yesterday", "2026-13-01T00:00:00", "2026-12-17 18:05:09", "2026-12-17T18:05:09Z"}) {
        PlayerPrefs::SetString("HintBonusStartTime", bad);
        EXPECT_TRUE(app.IsDayEndedForHintBonus()) << bad;
    }
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "HintBonusStartTime \"yesterday\""));
}

// The expectations sit inside the callback, so an event of another type or with parameters fails
// at the moment it is delivered.
struct HintCounter : game::IClientEventListener {
    int calls = 0;
    void OnClientEventHandler(game::ClientEventType type, const game::ClientEventParams& param) override {
        EXPECT_EQ(type, game::ClientEventType::UpdateHint);
        EXPECT_TRUE(param.empty());
        ++calls;
    }
};

TEST_F(ProgressTest, AddingHintsStoresAndTellsTheListeners) {
    Boot();
    HintCounter counter;
    auto& bus = game::EventManager::Instance();
    bus.RegisterClientEventListener(game::ClientEventType::UpdateHint, &counter);
    // The fresh store holds 3 hints, so adding 2 gives 5 and adding -5 gives 0. Both calls notify,
    // the lowering one too.
    PrefsTools::AddHint(2);
    EXPECT_EQ(PrefsTools::GetHint(), 5);
    PrefsTools::AddHint(-5);
    EXPECT_EQ(PrefsTools::GetHint(), 0);
    EXPECT_FALSE(PrefsTools::CanHintByNum());
    EXPECT_EQ(counter.calls, 2);
    // The bus was given the address of a local object, so it is taken off the bus before the test
    // returns.
    bus.UnRegisterClientEventListener(game::ClientEventType::UpdateHint, &counter);
    EXPECT_FALSE(PlayerPrefs::Current()->HasUnsavedChanges());
}

TEST_F(ProgressTest, LevelUnlockIsStored) {
    Boot();
    PrefsTools::SetLevelLocked("Cellar");
    EXPECT_EQ(PlayerPrefs::GetInt("location_Cellar_unlocked"), 1);
}

TEST_F(ProgressTest, ResetProgressAfterClearingTheStore) {
    auto& app = Boot();
    app.SetMaxPlayedLevel(8);
    app.SetLastPlayedLevel(7);
    app.firstOpenMenu = false;
    PlayerPrefs::DeleteAll();
    // DeleteAll empties only the store; the app still caches 8 and 7 until the reset drops them.
    // The store must be emptied first, or the old values could be read back.
    app.ResetProgress();
    EXPECT_EQ(app.MaxPlayedLevel(), 2) << "read again from the emptied store";
    EXPECT_EQ(app.LastPlayedLevel(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("LastPlayedGameLevel"), 2);
    EXPECT_TRUE(app.firstOpenMenu);
}

TEST_F(ProgressTest, StandItemsCountEveryKindOfReward) {
    auto& app = Boot();
    (void)app;
    // Finishing gives one item, and a second play, three stars and finishing in time add one each.
    // The last row has three plays but still gives 1+1+1+1 = 4, as plays beyond the second add
    // nothing.
    struct {
        const char* what;
        int findGame, stars, inTime;
        int expected;
    } cases[] = {{"finished once", 1, 1, 0, 1},
                 {"played twice", 2, 2, 0, 2},
                 {"three stars", 1, 3, 0, 2},
                 {"in time", 1, 2, 1, 2},
                 {"everything", 3, 3, 1, 4}};
    for (auto& c : cases) {
        // The play count is keyed by location name, the other two by level number. All three are
        // rewritten for each row, so no row inherits a value.
        PlayerPrefs::SetInt("FindGameA", c.findGame);
        PlayerPrefs::SetInt("Stars_L2", c.stars);
        PlayerPrefs::SetInt("FindInTime2", c.inTime);
        EXPECT_EQ(game::AppController::GetStandItemCountForLevel("A", 2), c.expected) << c.what;
    }
}

} // namespace

/*
 * Checks the static PlayerPrefs calls in both of their states. With a current PrefStore they read
 * and write that store, and Save puts the values in its file; without one, values live in memory
 * and Save fails. This state is shared by the whole process, so the fixture resets it around every
 * test.
 */
#include "engine/base/console.h"
#include "engine/io/player_prefs.h"
#include "pref_test_dir.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFacade(); }
    void TearDown() override { ResetFacade(); }
    // The store is detached first so that DeleteAll clears the values in memory and not the
    // contents of a store.
    static void ResetFacade() {
        PlayerPrefs::SetCurrent(nullptr);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetCurrent(nullptr);
    }
};

TEST_F(PlayerPrefsTest, EveryCallReachesTheCurrentStoreAndItsFile) {
    PrefTestDir dir;
    PrefStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    store.SetInt("old", 1);
    PlayerPrefs::SetCurrent(&store);
    EXPECT_EQ(PlayerPrefs::Current(), &store);

    // "old" was put straight into the store, so this shows that DeleteAll reaches keys the facade
    // never set.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("Stars_L5", 3);
    PlayerPrefs::SetFloat("SoundVolume", 0.25f);
    PlayerPrefs::SetString("FindGameCafe", "yes");
    PlayerPrefs::SetInt("gone", 9);
    PlayerPrefs::DeleteKey("gone");
    EXPECT_EQ(store.GetInt("Stars_L5"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Stars_L5", 0), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("SoundVolume", 1.0f), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("FindGameCafe"), "yes");
    EXPECT_EQ(PlayerPrefs::GetInt("MaxPlayedLevel", 2), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    ASSERT_TRUE(PlayerPrefs::Save());

    // A second store on the same folder sees what Save wrote to the file, not what the first store
    // holds in memory.
    PrefStore reread;
    ASSERT_TRUE(reread.Open(dir.Path()));
    EXPECT_EQ(reread.GetInt("Stars_L5"), 3);
    EXPECT_EQ(reread.GetFloat("SoundVolume"), 0.25f);
    EXPECT_EQ(reread.GetString("FindGameCafe"), "yes");
    EXPECT_FALSE(reread.HasKey("gone"));
    EXPECT_FALSE(reread.HasKey("old"));
}

TEST_F(PlayerPrefsTest, WithoutAStoreValuesLiveInMemoryAndSaveFails) {
    EXPECT_EQ(PlayerPrefs::Current(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("Stars_L5", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetString("name", "none"), "none");
    LogCapture log;
    PlayerPrefs::SetInt("Stars_L5", 1);
    PlayerPrefs::SetString("name", "x");
    // Two values were set without a store, but the warning comes once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Stars_L5", 4), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "x");
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // A store set and taken away again leaves the memory values as they were.
    PrefTestDir dir;
    PrefStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    PlayerPrefs::SetCurrent(&store);
    // While a store is current, the values in memory are hidden, not copied into it.
    EXPECT_FALSE(PlayerPrefs::HasKey("Stars_L5"));
    PlayerPrefs::SetCurrent(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("Stars_L5"), 1);
}

TEST_F(PlayerPrefsTest, ADestroyedStoreStopsBeingCurrent) {
    PrefTestDir dir;
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        // The store is destroyed while still current. The facade must drop its pointer then, or
        // the calls below would reach a dead object.
        PlayerPrefs::SetCurrent(&store);
    }
    EXPECT_EQ(PlayerPrefs::Current(), nullptr);
    PlayerPrefs::SetInt("after", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
}

} // namespace
} // namespace engine

/*
 * These tests drive PrefStore through its cycle: set or delete keys, Save, close, open the file
 * again and read back. The fixture opens a store in a folder of its own before each test, and
 * Reopen discards what memory holds, so a read after it shows what reached the file. Getters take
 * a fallback value, and where a lost key could pass for a stored one the checks give a fallback
 * that differs from the expected value. Log messages are checked through a LogCapture that has to
 * exist before the call that writes them.
 */
#include "engine/base/console.h"
#include "engine/io/pref_store.h"
#include "pref_test_dir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace engine {
namespace {

class PrefStoreTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes the test framework skip the test's body, so no test runs on a
    // store that did not open.
    void SetUp() override { ASSERT_TRUE(store.Open(dir.Path())); }
    // Closes and opens the file again, as the next run of the game would.
    void Reopen() {
        // Close comes first because Open on the same object has to read the file afresh; nothing
        // is saved here, so a test that wants its changes kept calls Save before this.
        store.Close();
        // ASSERT returns from this helper only, so after a failed open the calling test still goes
        // on to its own checks.
        ASSERT_TRUE(store.Open(dir.Path()));
    }

    // Declared before the store on purpose: members are destroyed in reverse order, so the store
    // lets go of its file before the folder is removed.
    PrefTestDir dir;
    PrefStore store;
};

// Without a second argument the getters fall back to 0, 0.0f and an empty string; with one, they
// hand it back as given.
TEST_F(PrefStoreTest, FreshStoreAnswersTheCallersDefaults) {
    EXPECT_FALSE(store.HasKey("Stars_L5"));
    EXPECT_EQ(store.GetInt("Stars_L5"), 0);
    EXPECT_EQ(store.GetInt("MaxPlayedLevel", 2), 2);
    EXPECT_EQ(store.GetFloat("SoundVolume"), 0.0f);
    EXPECT_EQ(store.GetFloat("SoundVolume", 0.8f), 0.8f);
    EXPECT_EQ(store.GetString("HintBonusStartTime"), "");
    EXPECT_EQ(store.GetString("HintBonusStartTime", "never"), "never");
}

// A plain TEST rather than the fixture, which would already have opened a store in an existing
// folder. Here two levels, nested and data, are missing, and Open has to make both. Starting
// without a file is normal, so it is logged as Info and not as a warning or an error.
TEST(PrefStoreOpen, CreatesAMissingFolderAndSaysItStartsFresh) {
    PrefTestDir dir;
    auto dataDir = dir.Path() / "nested" / "data";
    LogCapture log;
    PrefStore store;
    ASSERT_TRUE(store.Open(dataDir));
    EXPECT_EQ(store.FilePath(), dataDir / "prefs.sqlite");
    EXPECT_TRUE(std::filesystem::exists(store.FilePath()));
    EXPECT_TRUE(log.Contains(LogLevel::Info, store.FilePath().string()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(PrefStoreTest, ValuesOfEachTypeSurviveAReopenExactly) {
    // The two limits check that the file keeps the full range of an int, sign included.
    const std::vector<int> ints = {0, 1, -1, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()};
    // 2.0f checks that an integral float comes back as a float, not as an int.
    const std::vector<float> floats = {0.0f,
                                       2.0f,
                                       0.1f,
                                       -3.5e-20f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity()};
    // The explicit length 10 carries the string past its zero byte: 3 for "nul", 1 for the zero, 6
    // for "inside". Built from the bare literal it would stop at 3.
    const std::vector<std::string> strings = {"", "yes", std::string("nul\0inside", 10), "Ünïcødé ✓ 星",
                                              std::string(100000, 'x')};
    for (size_t i = 0; i < ints.size(); ++i)
        store.SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i)
        store.SetFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i)
        store.SetString("string" + std::to_string(i), strings[i]);
    ASSERT_TRUE(store.Save());
    Reopen();
    // The fallbacks 42, 42.0f and "none" are in none of the lists. That matters for the values 0,
    // 0.0f and "", which a missing key would match if the getters used their own defaults.
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(store.GetInt("int" + std::to_string(i), 42), ints[i]) << i;
    // EXPECT_EQ compares floats with no tolerance, so a rounding on the way through the file fails
    // the test.
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(store.GetFloat("float" + std::to_string(i), 42.0f), floats[i]) << i;
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(store.GetString("string" + std::to_string(i), "none"), strings[i]) << i;
}

TEST_F(PrefStoreTest, AKeyHoldsOneTypeAndTheWrongGetterAnswersTheDefault) {
    store.SetInt("k", 5);
    EXPECT_EQ(store.GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("k", "d"), "d");
    // Setting a key under another type replaces the old value: GetInt("k", 9) below answers 9, not
    // the earlier 5.
    store.SetString("k", "x");
    EXPECT_EQ(store.GetInt("k", 9), 9);
    EXPECT_EQ(store.GetString("k"), "x");
    ASSERT_TRUE(store.Save());
    // The same answers after a reopen show that the file, too, holds one entry for the key and the
    // int 5 has not come back.
    Reopen();
    EXPECT_EQ(store.GetInt("k", 9), 9);
    EXPECT_EQ(store.GetString("k"), "x");
    store.SetFloat("k", 3.0f);
    ASSERT_TRUE(store.Save());
    Reopen();
    EXPECT_EQ(store.GetFloat("k"), 3.0f);
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k", "d"), "d");
    EXPECT_TRUE(store.HasKey("k"));
}

TEST_F(PrefStoreTest, DeleteKeyRemovesTheKeyFromMemoryAndFile) {
    store.SetInt("Stars_L5", 3);
    store.SetString("kept", "yes");
    ASSERT_TRUE(store.Save());
    store.DeleteKey("Stars_L5");
    // Deleting a key that was never there is allowed and must not make the next Save fail.
    store.DeleteKey("never-written");
    EXPECT_FALSE(store.HasKey("Stars_L5"));
    EXPECT_EQ(store.GetInt("Stars_L5", -1), -1);
    ASSERT_TRUE(store.Save());
    Reopen();
    EXPECT_FALSE(store.HasKey("Stars_L5"));
    EXPECT_EQ(store.GetString("kept"), "yes");
}

TEST_F(PrefStoreTest, DeleteAllThenSaveClearsTheFileButKeepsLaterWrites) {
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Save());
    // DeleteAll and the write of "c" wait for the same Save, which has to respect their order:
    // clearing last would lose "c", and not clearing would bring "a" and "b" back.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Save());
    Reopen();
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 3);
}

TEST_F(PrefStoreTest, ChangesNotSavedDoNotSurviveAReopen) {
    store.SetInt("a", 1);
    store.SetInt("gone", 7);
    ASSERT_TRUE(store.Save());
    store.SetInt("a", 2);
    store.SetInt("b", 5);
    store.DeleteKey("gone");
    // Capturing starts just before Reopen, so the warning can only come from closing or opening
    // with changes pending.
    LogCapture log;
    Reopen();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unsaved changes"));
    // The file still has the state of the last Save: "a" is 1 and not 2, "b" never arrived, and
    // the deleted "gone" is back with 7.
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("gone"), 7);

    store.DeleteAll();
    Reopen();
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST_F(PrefStoreTest, KeysWithQuotesUnicodeAndSqlRoundTrip) {
    const std::vector<std::string> keys = {"it's",
                                           "\"quoted\"",
                                           "'; DROP TABLE prefs; --",
                                           "x') OR 1=1; DELETE FROM prefs; --",
                                           "FindGameCafé",
                                           "名前",
                                           "dice 🎲",
                                           "%_*?[]",
                                           "",
                                           "line\nbreak",
                                           std::string("nul\0key", 7),
                                           "  padded  "};
    // A witness key: if one of the keys below ran as SQL, a dropped or emptied table would take
    // this entry with it.
    store.SetInt("Stars_L5", 3);
    for (auto& key : keys)
        store.SetString(key, key + " = '" + key + "'");
    ASSERT_TRUE(store.Save());
    Reopen();
    for (auto& key : keys)
        EXPECT_EQ(store.GetString(key, "missing"), key + " = '" + key + "'") << key;
    EXPECT_EQ(store.GetInt("Stars_L5"), 3);
    // A key cut at its zero byte would have been stored as "nul".
    EXPECT_FALSE(store.HasKey("nul"));

    for (auto& key : keys)
        store.DeleteKey(key);
    ASSERT_TRUE(store.Save());
    Reopen();
    for (auto& key : keys)
        EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt("Stars_L5"), 3);
}

TEST_F(PrefStoreTest, NaNIsRefusedAndTheKeyKeepsItsValue) {
    store.SetFloat("MusicVolume", 0.5f);
    LogCapture log;
    // The refusal happens at the call, with a warning that names the key, so neither memory nor
    // the file ever sees the NaN.
    store.SetFloat("MusicVolume", std::nanf(""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "MusicVolume"));
    EXPECT_EQ(store.GetFloat("MusicVolume"), 0.5f);
    ASSERT_TRUE(store.Save());
    Reopen();
    EXPECT_EQ(store.GetFloat("MusicVolume"), 0.5f);
}

} // namespace
} // namespace engine

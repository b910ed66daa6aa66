// A damaged, foreign, newer or unwritable file: reported, never overwritten, and play goes on.
#include "engine/base/console.h"
#include "engine/io/pref_store.h"
#include "pref_test_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace engine {
namespace {

// Runs fixed SQL on the file behind the store's back, as another program would.
void RunSql(const std::filesystem::path& file, const char* sql) {
    // sqlite3_open creates a file that does not exist, which is how the cases with a foreign
    // database get theirs in an empty folder.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message is allocated by SQLite and must go back through sqlite3_free, which accepts null
    // when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

int CountRows(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    int count = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        count = sqlite3_column_int(st, 0);
    // The statement has to be finalized before the close, since sqlite3_close refuses a connection
    // with open statements.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return count;
}

// The bytes of a real store holding a few hundred keys, spread over several pages.
std::string GoodStoreBytes() {
    // The 300 values of 50 bytes make 15000 bytes before keys and overhead, more than the 3 * 4096
    // = 12288 the damage test asks for. The store is closed before its file is read.
    PrefTestDir dir;
    PrefStore store;
    store.Open(dir.Path());
    for (int i = 0; i < 300; ++i)
        store.SetString("key" + std::to_string(i), std::string(50, 'v'));
    store.Save();
    store.Close();
    return dir.Read("prefs.sqlite");
}

// One way to spoil a store: make puts the file into an empty folder, and reason is the text the
// logged error must contain.
struct Damage {
    const char* name;
    std::function<void(const PrefTestDir&)> make;
    const char* reason;
};

TEST(PrefStoreDamage, DamagedFileIsReportedKeptAsideAndAFreshStoreWorks) {
    const std::string good = GoodStoreBytes();
    ASSERT_GT(good.size(), 3 * 4096u);
    const std::vector<Damage> damages = {
        {"garbage", [](auto& dir) { dir.Write("prefs.sqlite", std::string(3000, 'G') + "\x01\x02\xff"); },
         "not a database"},
        {"torn table page",
         [&](auto& dir) {
             // Only bytes 4096 to 8191 are replaced. The header at the start stays valid and the
             // length is unchanged, so the damage shows only when the contents are checked.
             dir.Write("prefs.sqlite", good.substr(0, 4096) + std::string(4096, 'Z') + good.substr(8192));
         },
         "integrity check"},
        {"truncated", [&](auto& dir) { dir.Write("prefs.sqlite", good.substr(0, good.size() / 2)); },
         "malformed"},
        {"database without our table",
         [](auto& dir) { RunSql(dir.File("prefs.sqlite"), "CREATE TABLE notes(x); PRAGMA user_version=1;"); },
         "no such table"},
        {"database of another program",
         [](auto& dir) {
             // user_version stays at its default of 0 here, so the file is turned down as no
             // preference store. The case before sets it to 1 and fails later, on the missing
             // table.
             RunSql(dir.File("prefs.sqlite"), "CREATE TABLE notes(x); INSERT INTO notes VALUES(1);");
         },
         "no preference store"},
    };
    for (auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        PrefTestDir dir;
        damage.make(dir);
        // Read before Open, which moves the file away and puts a new one in its place.
        const std::string damagedBytes = dir.Read("prefs.sqlite");

        LogCapture log;
        PrefStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        auto aside = dir.Names("prefs.sqlite.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the raw bytes.
        EXPECT_TRUE(dir.Read(aside[0]) == damagedBytes)
            << "the file kept aside is not the damaged file as found";
        // A single error has to carry the path of the store, the reason and the name of the file
        // kept aside.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        const std::string& line = log.Lines().back().text;
        EXPECT_NE(line.find(store.FilePath().string()), std::string::npos) << line;
        EXPECT_NE(line.find(damage.reason), std::string::npos) << line;
        EXPECT_NE(line.find(aside[0]), std::string::npos) << line;
        // key0 was in the good store, so nothing is carried over from a damaged file into the
        // fresh one.
        EXPECT_FALSE(store.HasKey("key0"));

        store.SetInt("Stars_L5", 3);
        ASSERT_TRUE(store.Save());
        store.Close();
        // Reopening must find a sound store: no new error, the saved value back and still just one
        // file aside.
        log.Clear();
        ASSERT_TRUE(store.Open(dir.Path()));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_EQ(store.GetInt("Stars_L5"), 3);
        EXPECT_EQ(dir.Names("prefs.sqlite.damaged-").size(), 1u);
    }
}

TEST(PrefStoreDamage, EachDamagedFileKeepsItsOwnAsideName) {
    PrefTestDir dir;
    for (const char* garbage : {"first garbage", "second garbage"}) {
        // Each file is 2048 copies of its text's first letter followed by the text, so the two can
        // be told apart later. The store of one round is destroyed before the next round writes.
        dir.Write("prefs.sqlite", std::string(2048, garbage[0]) + garbage);
        PrefStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
    }
    auto aside = dir.Names("prefs.sqlite.damaged-");
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {dir.Read(aside[0]), dir.Read(aside[1])};
    // The order in which Names lists the files is not relied on; after sorting, the 'f' contents
    // come before the 's' contents.
    std::sort(contents.begin(), contents.end());
    EXPECT_TRUE(contents[0] == std::string(2048, 'f') + "first garbage");
    EXPECT_TRUE(contents[1] == std::string(2048, 's') + "second garbage");
}

TEST(PrefStoreDamage, RowsOfNoKnownTypeAreSkippedWithAWarningAndCanBeDeleted) {
    PrefTestDir dir;
    {
        PrefStore store;
        store.Open(dir.Path());
        store.SetInt("good", 1);
        ASSERT_TRUE(store.Save());
    }
    // 9000000000 does not fit a 32-bit int, whose largest value is 2147483647, so the row is
    // skipped like the blob and the null.
    RunSql(dir.File("prefs.sqlite"),
           "INSERT INTO prefs VALUES('blob', x'00ff'), ('null', NULL), ('huge', 9000000000)");
    LogCapture log;
    PrefStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    for (const char* key : {"\"blob\"", "\"null\"", "\"huge\""})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, key)) << key;
    EXPECT_EQ(store.GetInt("good"), 1);
    EXPECT_FALSE(store.HasKey("huge"));

    // The key can be deleted although HasKey denies it, because its row is still in the file.
    store.DeleteKey("huge");
    ASSERT_TRUE(store.Save());
    store.Close();
    EXPECT_EQ(CountRows(dir.File("prefs.sqlite"), "SELECT count(*) FROM prefs WHERE key = 'huge'"), 0);
    // Of the four rows only "huge" is gone: Save leaves the other skipped rows, "blob" and "null",
    // where they were.
    EXPECT_EQ(CountRows(dir.File("prefs.sqlite"), "SELECT count(*) FROM prefs"), 3);
}

TEST(PrefStoreDamage, FileOfANewerFormatIsReadButNeverWritten) {
    PrefTestDir dir;
    {
        PrefStore store;
        store.Open(dir.Path());
        store.SetInt("Stars_L5", 3);
        ASSERT_TRUE(store.Save());
    }
    // The store above is already closed, so this changes only the version mark of a file whose
    // contents are otherwise good.
    RunSql(dir.File("prefs.sqlite"), "PRAGMA user_version=99");
    LogCapture log;
    PrefStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "newer"));
    EXPECT_EQ(store.GetInt("Stars_L5"), 3);
    // The change lives in memory only: GetInt gives 1 afterwards while the file keeps 3.
    store.SetInt("Stars_L5", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("Stars_L5"), 1);
    store.Close();
    EXPECT_EQ(CountRows(dir.File("prefs.sqlite"), "PRAGMA user_version"), 99);
    EXPECT_EQ(CountRows(dir.File("prefs.sqlite"), "SELECT value FROM prefs WHERE key = 'Stars_L5'"), 3);
    // A newer file is not damage, so it stays in place under its own name.
    EXPECT_TRUE(dir.Names("prefs.sqlite.damaged-").empty());
}

TEST(PrefStoreFailure, FolderThatCannotBeMadeLeavesAStoreInMemory) {
    PrefTestDir dir;
    // A plain file cannot hold a folder, so creating blocker/data must fail.
    dir.Write("blocker", "a file where the data folder should go");
    LogCapture log;
    PrefStore store;
    EXPECT_FALSE(store.Open(dir.File("blocker") / "data"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, dir.File("blocker").string()));
    store.SetInt("Stars_L5", 3);
    // Clearing the log makes sure that the "cannot save" error comes from Save and not from Open.
    log.Clear();
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot save"));
    EXPECT_EQ(store.GetInt("Stars_L5"), 3);
}

TEST(PrefStoreFailure, SaveBlockedByAnotherWriterFailsAndKeepsTheChangesForTheNextSave) {
    PrefTestDir dir;
    PrefStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    // Leaves two kinds of unsaved change, a deletion and a new value, and both must outlive the
    // failed Save.
    store.DeleteAll();
    store.SetInt("b", 2);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.FilePath().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once without changing anything, so the store's Save
    // cannot get it until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, store.FilePath().string()));
    EXPECT_EQ(store.GetInt("b"), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store.Save());
    store.Close();
    // Reading the file again proves that the second Save wrote the kept changes: "a" is deleted
    // and "b" is 2.
    ASSERT_TRUE(store.Open(dir.Path()));
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_FALSE(store.HasKey("a"));
}

} // namespace
} // namespace engine

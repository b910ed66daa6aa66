// The store's files stay the player's own: a symbolic link in place of the file or its log
// is never followed out of the data folder, and the folder and files are private whatever
// the umask.
#include "engine/base/console.h"
#include "engine/io/pref_store.h"
#include "pref_test_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

unsigned Mode(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

// Runs `body` under a umask that lets everyone read and write what is made.
template <class Body> void UnderUmask(mode_t mask, Body body) {
    const mode_t old = ::umask(mask);
    body();
    ::umask(old);
}

TEST(PrefStoreFiles, ALinkInPlaceOfTheStoreOrItsLogIsKeptAsideNotFollowed) {
    for (const char* name :
         {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm", "prefs.sqlite-journal"}) {
        SCOPED_TRACE(name);
        PrefTestDir dir, outside;
        const fs::path target = outside.File("elsewhere.sqlite");
        fs::create_symlink(target, dir.File(name)); // dangling: nothing is there yet
        LogCapture log;
        PrefStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        store.SetInt("stars", 3);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "nothing is made outside the data folder";
        EXPECT_TRUE(outside.Names().empty());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.File("prefs.sqlite"))));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("PREFS: ") + dir.File(name).string() +
                                                      " is a symbolic link to " + target.string()))
            << (log.Lines().empty() ? "" : log.Lines().back().text);
        auto kept = dir.Names(std::string(name) + ".link-");
        ASSERT_EQ(kept.size(), 1u) << "the link itself is kept";
        EXPECT_EQ(fs::read_symlink(dir.File(kept[0])), target);
        store.Close();
        PrefStore again;
        ASSERT_TRUE(again.Open(dir.Path()));
        EXPECT_EQ(again.GetInt("stars"), 3);
    }
}

TEST(PrefStoreFiles, FolderAndFilesArePrivateUnderAPermissiveUmask) {
    PrefTestDir dir;
    const fs::path data = dir.Path() / "new" / "data";
    UnderUmask(0, [&] {
        PrefStore store;
        ASSERT_TRUE(store.Open(data));
        store.SetString("name", "Mira");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(Mode(data), 0700u);
        EXPECT_EQ(Mode(data / "prefs.sqlite"), 0600u);
        EXPECT_EQ(Mode(data / "prefs.sqlite-wal"), 0600u);
        EXPECT_EQ(Mode(data / "prefs.sqlite-shm"), 0600u);
    });
}

TEST(PrefStoreFiles, AStoreAnOlderBuildLeftReadableBecomesPrivate) {
    PrefTestDir dir;
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
    }
    fs::permissions(dir.File("prefs.sqlite"), fs::perms(0644), fs::perm_options::replace);
    PrefStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    EXPECT_EQ(Mode(dir.File("prefs.sqlite")), 0600u);
}

} // namespace
} // namespace engine

// A writer process killed at random moments must leave the last completed Save whole.
#include "engine/base/console.h"
#include "engine/io/pref_store.h"
#include "pref_test_dir.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

constexpr int keyCount = 150;
constexpr int rounds = 50;

std::string CountKey(int i) {
    return "Count" + std::to_string(i);
}
std::string NameKey(int i) {
    return "Name" + std::to_string(i);
}
std::string NameValue(int generation) {
    return "generation " + std::to_string(generation) + std::string(40, '.');
}

// The child: every Save writes one generation number into all keys, and reports it once done.
// Every fifth Save starts from DeleteAll, so a Save torn in two would show as missing keys.
[[noreturn]] void RunWriter(const std::filesystem::path& dataDir, int reportFd) {
    Console::SetStderr(false);
    PrefStore store;
    if (!store.Open(dataDir)) _exit(2);
    int generation = store.GetInt("Generation");
    for (;;) {
        ++generation;
        if (generation % 5 == 0) store.DeleteAll();
        store.SetInt("Generation", generation);
        for (int i = 0; i < keyCount; ++i) {
            store.SetInt(CountKey(i), generation);
            store.SetString(NameKey(i), NameValue(generation));
        }
        if (!store.Save()) _exit(3);
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

// The last generation the writer reported as saved, or 0 when it reported none.
int LastReported(int fd) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<size_t>(n));
    int generation = 0;
    if (bytes.size() >= sizeof generation)
        std::memcpy(&generation, bytes.data() + bytes.size() - sizeof generation, sizeof generation);
    return generation;
}

// Every key must come from the same Save as "Generation".
void ExpectOneGeneration(const PrefStore& store, int generation) {
    for (int i = 0; i < keyCount; ++i) {
        if (generation == 0) {
            ASSERT_FALSE(store.HasKey(CountKey(i))) << i;
            continue;
        }
        ASSERT_EQ(store.GetInt(CountKey(i), -1), generation) << i;
        ASSERT_EQ(store.GetString(NameKey(i)), NameValue(generation)) << i;
    }
}

TEST(PrefStoreCrash, KilledWriterLeavesTheLastCompletedSaveWhole) {
    PrefTestDir dir;
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(200, 6000);
    int seen = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(dir.Path(), fds[1]);
        }
        close(fds[1]);
        // Half the rounds wait for a first Save, so the kill lands among Saves rather than in Open.
        int first = 0;
        if (round % 2 == 1) {
            ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer failed, status " << status;
        int reported = std::max(first, LastReported(fds[0]));
        close(fds[0]);

        LogCapture log;
        PrefStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        ASSERT_EQ(log.Count(LogLevel::Error), 0) << log.Lines().front().text;
        int generation = store.GetInt("Generation");
        int saved = std::max(seen, reported);
        // Whatever Save had returned is there; at most the Save in flight came on top of it.
        ASSERT_GE(generation, saved);
        ASSERT_LE(generation, saved + 1);
        ASSERT_NO_FATAL_FAILURE(ExpectOneGeneration(store, generation));
        seen = generation;
    }
    EXPECT_GE(seen, rounds / 2);
    EXPECT_TRUE(dir.Names("prefs.sqlite.damaged-").empty());
}

} // namespace
} // namespace engine

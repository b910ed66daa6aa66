// SIGTERM and SIGINT stop a run: between frames the host ends it as a quit does and saves
// the store; a frame that never ends is cut short by the watchdog, which saves the store
// itself and ends the process.
#include "engine/host/host.h"
#include "engine/host/stop_signal.h"
#include "engine/io/pref_store.h"
#include "harness/engine_harness.h"

#include <csignal>
#include <gtest/gtest.h>
#include <thread>

using namespace engine;

namespace {

// Content holds the smallest build that can start, one scene with one object. Work holds the data
// folder, which outlives each host so that the saved store can be read back.
struct StopSignalTest : ::testing::Test {
    testing_support::TempDir content, work;
    void SetUp() override {
        content.Write("build.xml", R"(<build><scene name="Main" file="Scenes/Main"/></build>)");
        content.Write("Scenes/Main.xml", R"(<scene name="Main"><object name="Root"/></scene>)");
    }
    RunOptions Options() const {
        RunOptions o;
        o.contentDir = content.path();
        o.dataDir = work.path() / "data";
        o.headless = true;
        o.fixedDt = 1.0 / 60;
        // Far more frames than the test steps, so the run can end only by the signal.
        o.frames = 1000000;
        return o;
    }
    // Opens a new store on the folder, so the value comes from what was saved and not from the
    // host's memory. A missing key gives -1, which no test stores.
    int StoredInt(const char* key) const {
        PrefStore store;
        store.Open(work.path() / "data");
        return store.GetInt(key, -1);
    }
};

TEST_F(StopSignalTest, ASignalBetweenFramesEndsTheRunAndSavesTheStore) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        // Otherwise the 42 saved in the SIGTERM round would let the SIGINT round pass without
        // saving.
        std::filesystem::remove_all(work.path() / "data");
        Host host(Options());
        ASSERT_TRUE(host.Start());
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(host.StepFrame());
        host.engine()->prefs().SetInt("unsaved", 42);
        // raise returns after the handler has run. With the default action still in place it would
        // end the test process here.
        std::raise(signal);
        EXPECT_FALSE(host.StepFrame()) << "the run ends before the next frame";
        EXPECT_EQ(host.framesRun(), 3u);
        // 128 plus the signal number, as shells report it: 143 for SIGTERM (15), 130 for SIGINT
        // (2).
        EXPECT_EQ(host.Finish(), 128 + signal);
        EXPECT_EQ(StoredInt("unsaved"), 42);
        struct sigaction now {};
        // A null new action only reads the present one. The host is still alive, so the handler
        // must be back by the end of Finish, not only after destruction.
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << "the handler found at the start is back";
    }
}

struct StuckCase {
    const char* label;
    std::vector<int> signals;
    int status;
};

TEST_F(StopSignalTest, AFrameThatNeverEndsIsCutShortWithTheStoreSaved) {
    const StuckCase cases[] = {
        {"one signal: the watchdog waits its two seconds", {SIGTERM}, 128 + SIGTERM},
        {"a second signal ends the wait; the first decides the status", {SIGINT, SIGTERM}, 128 + SIGINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove_all(work.path() / "data");
        // The block runs in a child process, so its endless loop and exit do not touch the test.
        // The data folder is on disk, where the parent can read the saved value afterwards.
        EXPECT_EXIT(
            {
                PrefStore store;
                store.Open(work.path() / "data");
                store.SetInt("kept", 7);
                StopSignal stop(&store);
                for (int s : c.signals)
                    std::raise(s);
                while (true) // a frame stuck in game code
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            },
            ::testing::ExitedWithCode(c.status), "the frame did not end; the store was saved; ending now");
        EXPECT_EQ(StoredInt("kept"), 7);
    }
}

} // namespace

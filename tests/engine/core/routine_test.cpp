// Routines: waits end on the right frame, routines interleave only at waits and in the
// order they were started, and they end with their owner.
#include "engine/base/time.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Starts coroutines on a Runner, steps the engine frame by frame and compares what they wrote to
// this shared list. Many entries end in "@" and the frame count, which is 0 after the fixture's
// load and so equals the number of steps taken. That pins each wait to the exact frame it ended
// on. Later tests end routines from outside or from within and check that nothing more is written.
std::vector<std::string> trace;

class Runner : public Behaviour {
public:
    // Writes before it waits, so the first entry appears during StartRoutine. After the last entry
    // there is one more wait: with count 2 the routine ends in the second frame, not the first.
    Routine Ticks(std::string label, int count) {
        for (int i = 0; i < count; ++i) {
            trace.push_back(label + std::to_string(i));
            co_await NextFrame();
        }
    }
    Routine Timed(float seconds) {
        co_await Wait(seconds);
        trace.push_back("timed@" + std::to_string(Time::frameCount()));
    }
    Routine Realtime(float seconds) {
        co_await WaitRealtime(seconds);
        trace.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine Outer() {
        trace.push_back("outer-begin");
        co_await Inner();
        trace.push_back("outer-end@" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        trace.push_back("inner-begin");
        co_await NextFrame();
        co_await NextFrame();
        trace.push_back("inner-end@" + std::to_string(Time::frameCount()));
    }
    Routine UntilFlag() {
        // Reads the runner through a bare this, which holds because a routine ends with its owner.
        co_await WaitUntil([this] { return flag; });
        trace.push_back("flag@" + std::to_string(Time::frameCount()));
    }
    // The condition holds a handle to the routine's own owner, kept in a local (see WaitUntil).
    Routine UntilOwnFlag() {
        // The handle is tested first, so flag is read only while the runner lives.
        auto until = [self = Ref<Runner>(this)] { return self && self->flag; };
        co_await WaitUntil(until);
        trace.push_back("own-flag");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        trace.push_back("eof@" + std::to_string(Time::frameCount()) + " late=" + std::to_string(lateSeen));
    }
    Routine StopsItself() {
        trace.push_back("before-stop");
        // The call returns and the body runs on to the next wait; that wait is where it stays for
        // good.
        StopAllRoutines();
        co_await NextFrame();
        trace.push_back("after-stop");
    }
    // Notes the frame in which it last ran, so AtEndOfFrame can show that LateUpdate came before
    // it in that same frame.
    void LateUpdate() override { lateSeen = static_cast<int>(Time::frameCount()); }
    bool flag = false;
    int lateSeen = 0;
};
struct RoutineTest : ::testing::Test {
    testing_support::EngineHarness h;
    Runner* runner = nullptr;
    // One test calls this again for each of its cases, so it must also work when Main is already
    // loaded.
    void SetUp() override {
        trace.clear();
        engine::RegisterComponent<Runner>("Runner");
        h.WriteBuildList({"Main"});
        h.WriteContent("Scenes/Main.xml",
                       R"(<scene name="Main"><object name="R"><Runner/></object></scene>)");
        ASSERT_TRUE(h.LoadScene("Main"));
        // Not owned; it belongs to the loaded scene and is looked up anew after each load.
        runner = GameObject::Find("R")->GetComponent<Runner>();
    }
};
} // namespace

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitAndInterleavesInStartOrder) {
    runner->StartRoutine(runner->Ticks("a", 3));
    runner->StartRoutine(runner->Ticks("b", 2));
    EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0"}));
    h.Step(3);
    // Frame 1 gives a1 and b1, frame 2 gives a2 while b ends, and in frame 3 a ends without
    // writing.
    EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2"}));
}

TEST_F(RoutineTest, TimeWaitsEndOnTheFirstFrameAtOrPastTheirTime) {
    // Frames are 1/60 s: 0.5 s is reached at frame 30, never before.
    runner->StartRoutine(runner->Timed(0.5f));
    h.Step(29);
    EXPECT_TRUE(trace.empty());
    h.Step(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"timed@30"}));
}

TEST_F(RoutineTest, ScaledWaitsFollowTimeScaleAndRealWaitsDoNot) {
    Time::SetTimeScale(0.5f);
    runner->StartRoutine(runner->Timed(0.25f));
    runner->StartRoutine(runner->Realtime(0.25f));
    h.Step(30);
    Time::SetTimeScale(1);
    // At half speed a frame adds 1/120 s of scaled time, so 0.25 s takes 30 frames; in real time
    // it takes 0.25 * 60 = 15.
    EXPECT_EQ(trace, (std::vector<std::string>{"real@15", "timed@30"}));
}

TEST_F(RoutineTest, AwaitingARoutineResumesTheCallerWhenItEnds) {
    runner->StartRoutine(runner->Outer());
    EXPECT_EQ(trace, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    h.Step(2);
    // Inner waits twice and so ends in frame 2, and the caller goes on in that same frame, not in
    // the one after.
    EXPECT_EQ(trace, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end@2", "outer-end@2"}));
}

TEST_F(RoutineTest, PredicateWaitIsCheckedEachFrame) {
    runner->StartRoutine(runner->UntilFlag());
    h.Step(3);
    EXPECT_TRUE(trace.empty());
    // Set between frames: three checks have failed by now, and the fourth frame is the first to
    // see it.
    runner->flag = true;
    h.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"flag@4"}));
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdateOfTheSameFrame) {
    // One frame passes first, so that a LateUpdate has already been noted as 1 and the 2 below
    // must come from the frame of the wait.
    h.Step();
    runner->StartRoutine(runner->AtEndOfFrame());
    h.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"eof@2 late=2"}));
}

TEST_F(RoutineTest, DeactivationDestructionAndStopEndRoutines) {
    struct Case {
        const char* name;
        std::function<void(Runner*, RoutineHandle)> end;
        // The start and two steps write t0 to t2, which makes 3; the destroyed object still writes
        // t3 in its last frame, which makes 4.
        size_t ticks; // a destroyed object lives, and ticks, to the end of its frame
    };
    std::vector<Case> cases{
        {"deactivate", [](Runner* r, RoutineHandle) { r->gameObject()->SetActive(false); }, 3},
        {"stop", [](Runner* r, RoutineHandle hd) { r->StopRoutine(hd); }, 3},
        {"stop all", [](Runner* r, RoutineHandle) { r->StopAllRoutines(); }, 3},
        {"destroy", [](Runner* r, RoutineHandle) { Destroy(r->gameObject()); }, 4},
    };
    for (auto& c : cases) {
        // The previous case has switched off or destroyed the object, or stopped its routines, so
        // each case loads the scene afresh and gets a new runner.
        SetUp();
        RoutineHandle handle = runner->StartRoutine(runner->Ticks("t", 100));
        h.Step(2);
        EXPECT_TRUE(handle.IsRunning()) << c.name;
        c.end(runner, handle);
        h.Step(3);
        EXPECT_FALSE(handle.IsRunning()) << c.name;
        EXPECT_EQ(trace.size(), c.ticks) << c.name;
        if (std::string(c.name) == "deactivate") {
            // The object is inactive at this point, so GameObject::Find would not return it.
            GameObject* r = h.engine().scenes().GetActiveScene().FindRoot("R");
            r->SetActive(true);
            h.Step(2);
            EXPECT_EQ(trace.size(), 3u) << "a stopped routine never comes back";
        }
    }
}

// A routine waiting on a condition that holds a handle to its owner ends with the owner; the
// handle is let go once (the routine's frame and the condition are freed without a fault).
TEST_F(RoutineTest, AWaitOnItsOwnerEndsWithTheOwner) {
    RoutineHandle handle = runner->StartRoutine(runner->UntilOwnFlag());
    h.Step(2);
    ASSERT_TRUE(handle.IsRunning());
    Destroy(runner->gameObject());
    h.Step(3);
    EXPECT_FALSE(handle.IsRunning());
    // The flag is never set, so the owner's end is the one thing that could finish the wait, and
    // it must do so without running the rest of the body.
    EXPECT_TRUE(trace.empty());
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndNeverResumes) {
    runner->StartRoutine(runner->StopsItself());
    h.Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"before-stop"}));
    // The routine has to be gone from the engine's count as well, not just parked at its wait.
    EXPECT_EQ(h.engine().routines().RunningCount(), 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    runner->gameObject()->SetActive(false);
    RoutineHandle handle = runner->StartRoutine(runner->Ticks("x", 1));
    EXPECT_FALSE(handle);
    // Ticks writes its first entry before any wait, so an empty trace shows that the body was not
    // entered.
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "the object is inactive"));
}

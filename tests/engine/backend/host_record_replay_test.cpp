// A run recorded with --record and played back with --replay takes the same clicks and
// keys on the same frames and ends in the same state.
#include "engine/base/time.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/events/input_state.h"
#include "engine/host/command_line.h"
#include "engine/host/host.h"
#include "engine/io/resources.h"
#include "harness/engine_harness.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace engine;

namespace {

// Runs a whole Host twice, first with pushed SDL events while recording, then from the record
// alone, and compares what a ClickCounter in the scene saw. RunHost drives both runs: it calls
// back before each frame, steps until the host stops, and copies the counter into an Outcome
// before finishing. The remaining tests cover the private data folder a run makes for itself, and
// records that RunOptions::From must refuse before any Host exists.
class ClickCounter : public Behaviour {
public:
    int clicks = 0;
    int submits = 0;
    Vector2 lastMouse;
    std::uint64_t lastClickFrame = 0;
    // The button's onClick in kScene names this method as text, so the name given here must match
    // "ClickCounter.Count" there.
    static void Describe(Fields<ClickCounter>& f) { f.method("Count", &ClickCounter::Count); }
    void Count() {
        ++clicks;
        lastClickFrame = Time::frameCount();
    }
    void Update() override {
        // Counts the Submit press itself, apart from any click it causes, so a press that reaches
        // no button still shows up.
        if (InputState::Current().GetButtonDown("Submit")) ++submits;
        lastMouse = InputState::Current().mousePosition;
    }
};
// The reference width equals the 320 pixels the recorded run is wide, so canvas units are screen
// pixels. The centred 100x60 button then covers x 110..210 and y 90..150 of a 320x240 screen:
// (160, 120) hits it and (5, 5) misses.
const char* kScene = R"(<scene name="Main">
  <object name="Canvas">
    <Canvas/>
    <CanvasScaler referenceWidth="320"/>
    <object name="Button">
      <RectTransform sizeDelta="100 60"/>
      <Image color="#c4913f"/>
      <Button onClick="Counter:ClickCounter.Count"/>
    </object>
  </object>
  <object name="Counter"><ClickCounter/></object>
  <object name="EventSystem"><EventSystem/></object>
</scene>)";

struct Outcome {
    int clicks = 0, submits = 0;
    Vector2 lastMouse;
    std::uint64_t lastClickFrame = 0, frames = 0;
};

// SDL_Event is a union whose motion and button members keep x and y in different places, so the
// type decides which one is filled. Positions count from the top left.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// Runs the host to its end; `before(frame)` may push SDL events before each frame.
Outcome RunHost(RunOptions options, const std::function<void(std::uint64_t)>& before) {
    Host host(std::move(options));
    Outcome out;
    // A host that fails to start leaves the Outcome at its defaults, and the recorded run's check
    // for 40 frames then fails.
    if (!host.Start()) return out;
    while (true) {
        // Frames count from 1, so this is the number of the frame about to run; an event pushed
        // for frame 10 is recorded as "10 mouse_down".
        before(host.framesRun() + 1);
        if (!host.StepFrame()) break;
    }
    // The counter lives in the host's scene, so its numbers are copied out before Finish() ends
    // the run.
    auto* counter = GameObject::Find("Counter")->GetComponent<ClickCounter>();
    out = {counter->clicks, counter->submits, counter->lastMouse, counter->lastClickFrame, host.framesRun()};
    host.Finish();
    return out;
}

struct RecordReplayTest : ::testing::Test {
    testing_support::TempDir content, work;
    void SetUp() override {
        // kScene uses ClickCounter as an element, so the type must be registered before a host
        // loads the scene.
        engine::RegisterComponent<ClickCounter>("ClickCounter");
        content.Write("build.xml", R"(<build><scene name="Main" file="Scenes/Main"/></build>)");
        content.Write("Scenes/Main.xml", kScene);
    }
};

TEST_F(RecordReplayTest, AReplayReachesTheStateOfTheRecordedRun) {
    const auto record = work.path() / "run.rec";
    RunOptions o;
    o.contentDir = content.path();
    // The replay gets "data2" instead, so nothing the first run stored can influence the second.
    o.dataDir = work.path() / "data1";
    o.headless = true;
    o.width = 320;
    o.height = 240;
    o.dpi = 96;
    o.fixedDt = 1.0 / 50.0;
    o.seed = 9;
    o.scene = "Main";
    o.frames = 40;
    o.recordFile = record;
    Outcome recorded = RunHost(o, [](std::uint64_t frame) {
        if (frame == 5) PushMouse(SDL_MOUSEMOTION, 150, 110);
        if (frame == 10) PushMouse(SDL_MOUSEBUTTONDOWN, 160, 120); // the button's centre
        if (frame == 12) PushMouse(SDL_MOUSEBUTTONUP, 160, 120);
        if (frame == 20) PushKey(SDL_KEYDOWN, SDLK_RETURN);
        if (frame == 21) PushKey(SDL_KEYUP, SDLK_RETURN);
        if (frame == 30) PushMouse(SDL_MOUSEBUTTONDOWN, 5, 5); // outside the button
        if (frame == 31) PushMouse(SDL_MOUSEBUTTONUP, 5, 5);
    });
    ASSERT_EQ(recorded.frames, 40u);
    EXPECT_EQ(recorded.clicks, 2); // the click, then Return submits the button it selected
    EXPECT_EQ(recorded.submits, 1);
    // The engine counts y from the bottom: the last press at 5 from the top is 240 - 5 = 235.
    EXPECT_EQ(recorded.lastMouse, Vector2(5, 235));

    const auto text = Resources::ReadFile(record);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("scene Main\nseed 9\nframe_time 0.02\nsize 320 240\n"), std::string::npos) << *text;
    EXPECT_NE(text->find("10 mouse_down 0 160 120\n"), std::string::npos) << *text;
    EXPECT_NE(text->find("40 end\n"), std::string::npos) << *text;

    const std::string recordArg = record.string(), contentArg = content.path().string(),
                      dataArg = (work.path() / "data2").string();
    const char* argv[] = {"curio",      "--replay",     recordArg.c_str(), "--content", contentArg.c_str(),
                          "--data-dir", dataArg.c_str()};
    std::string error;
    // The count covers the program name and three flag and value pairs.
    auto cl = CommandLine::Parse(7, argv, error);
    ASSERT_TRUE(cl) << error;
    // The command line gave no scene, seed or frame count, so the values checked below come from
    // the record.
    auto replayOptions = RunOptions::From(*cl, content.path(), error);
    ASSERT_TRUE(replayOptions) << error;
    EXPECT_TRUE(replayOptions->headless);
    EXPECT_EQ(replayOptions->scene, "Main");
    EXPECT_EQ(replayOptions->seed, 9u);
    EXPECT_EQ(replayOptions->frames, 40u);
    // The callback pushes nothing, so the clicks and keys of this run come from the record.
    Outcome replayed = RunHost(*replayOptions, [](std::uint64_t) {});
    EXPECT_EQ(replayed.frames, recorded.frames);
    EXPECT_EQ(replayed.clicks, recorded.clicks);
    EXPECT_EQ(replayed.lastClickFrame, recorded.lastClickFrame);
    EXPECT_EQ(replayed.submits, recorded.submits);
    EXPECT_EQ(replayed.lastMouse, recorded.lastMouse);
}

TEST_F(RecordReplayTest, AReplayWithoutADataFolderPlaysOnAFreshPrivateOneRemovedAtTheEnd) {
    const auto temp = work.path() / "tmp";
    std::filesystem::create_directories(temp);
    const char* oldTemp = std::getenv("TMPDIR");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string savedTemp = oldTemp ? oldTemp : "";
    ::setenv("TMPDIR", temp.c_str(), 1);
    // With a mask of 0 a folder made with default permissions would be open to everyone, so the
    // owner_all check below passes only if the host restricts it itself.
    const mode_t oldMask = ::umask(0); // permissive: the folder must still be private
    std::vector<std::filesystem::path> used;
    for (int run = 0; run < 2; ++run) {
        RunOptions o;
        o.contentDir = content.path();
        o.headless = true;
        o.freshDataDir = true;
        o.frames = 2;
        Host host(o);
        ASSERT_TRUE(host.Start());
        // Read while the host is running, as the folder is gone after Finish().
        const auto data = host.engine()->config().dataDir;
        EXPECT_EQ(data.parent_path(), temp);
        EXPECT_EQ(std::filesystem::status(data).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
        used.push_back(data);
        while (host.StepFrame()) {
        }
        host.Finish();
        EXPECT_FALSE(std::filesystem::exists(data)) << "removed at the end";
    }
    ::umask(oldMask);
    // An unset variable and an empty one are different states, so the variable is removed again if
    // it was not there before.
    if (oldTemp)
        ::setenv("TMPDIR", savedTemp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_NE(used[0], used[1]) << "a fresh folder each time";
}

TEST_F(RecordReplayTest, ARecordLineOutOfRangeStopsTheReplayWithStatusOne) {
    // The second text names the record line at fault: 3 for the resize event, 2 for the header
    // lines. 1e39 is a valid double but beyond the largest float, about 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {"curio-input 1\nsize 320 240\n3 resize 1000000000 1000000000\n", "big.rec:3:"},
        {"curio-input 1\nseed 1e30\n", "big.rec:2:"},
        {"curio-input 1\ndpi 1e39\n3 quit\n", "big.rec:2:"},
    };
    for (auto [text, where] : cases) {
        SCOPED_TRACE(text);
        content.Write("big.rec", text);
        const std::string recordArg = (content.path() / "big.rec").string();
        const char* argv[] = {"curio", "--replay", recordArg.c_str()};
        std::string error;
        auto cl = CommandLine::Parse(3, argv, error);
        ASSERT_TRUE(cl);
        // Starts at 0, so the 1 expected below must have been set by From().
        int status = 0;
        EXPECT_FALSE(RunOptions::From(*cl, content.path(), error, status));
        EXPECT_EQ(status, 1);
        EXPECT_NE(error.find(where), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

TEST_F(RecordReplayTest, ABrokenRecordStopsTheRunBeforeItStarts) {
    // mouse_down takes three values, a button and a position, and this line has only two.
    content.Write("bad.rec", "curio-input 1\n3 mouse_down 0 1\n");
    const std::string recordArg = (content.path() / "bad.rec").string();
    const char* argv[] = {"curio", "--replay", recordArg.c_str()};
    std::string error;
    auto cl = CommandLine::Parse(3, argv, error);
    ASSERT_TRUE(cl);
    EXPECT_FALSE(RunOptions::From(*cl, content.path(), error));
    EXPECT_NE(error.find("bad.rec:2:"), std::string::npos) << error;
}

} // namespace

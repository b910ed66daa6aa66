// Input events become the frame's state: named buttons go down with the first of their
// sources and up with the last, axes combine keys, pads and wheels, touches keep their
// phases, and SDL's downward y is turned upward.
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The name is the string the input map matches against, so "Return" reaches every button that
// lists that key.
InputEvent Key(const char* name, bool down) {
    InputEvent e{down ? InputEventKind::KeyDown : InputEventKind::KeyUp};
    e.name = name;
    return e;
}

InputEvent Pad(const char* name, bool down) {
    InputEvent e{down ? InputEventKind::PadDown : InputEventKind::PadUp};
    e.name = name;
    return e;
}

// Serves touches as well as the mouse: id carries the button number for one and the finger's id
// for the other. Positions are given with y already growing upward, as SdlInput delivers them.
InputEvent Mouse(InputEventKind kind, int button, Vector2 at) {
    InputEvent e{kind};
    e.id = button;
    e.position = at;
    return e;
}

// The system is handed the address of state, so state is declared first: it is then built before
// input and destroyed after it.
struct InputSystemTest : ::testing::Test {
    InputState state;
    InputSystem input{InputMap::Defaults(), &state};
    // Runs one whole frame. "Down" and "up" answers hold for a single frame, so each call also
    // ends those of the call before; Frame({}) is a frame in which nothing happens but time moves
    // on.
    void Frame(std::initializer_list<InputEvent> events) {
        input.BeginFrame();
        for (auto& e : events)
            input.Apply(e);
        input.EndFrame();
    }
};

TEST_F(InputSystemTest, ANamedButtonIsHeldFromItsFirstSourceToItsLast) {
    Frame({Key("Return", true)});
    EXPECT_TRUE(state.GetButtonDown("Submit"));
    EXPECT_TRUE(state.GetKeyDown("Return"));
    Frame({Pad("a", true)}); // a second source of Submit (and the first of Fire1)
    // The press from the last frame has lapsed, and a second source joining a button already held
    // must not count as a new press.
    EXPECT_FALSE(state.GetButtonDown("Submit"));
    EXPECT_TRUE(state.GetButtonDown("Fire1"));
    Frame({Key("Return", false)});
    // Pad "a" still holds Submit, so letting go of Return neither releases it nor reports an up.
    EXPECT_TRUE(state.GetButton("Submit"));
    EXPECT_FALSE(state.GetButtonUp("Submit"));
    Frame({Pad("a", false)});
    EXPECT_TRUE(state.GetButtonUp("Submit"));
    EXPECT_TRUE(state.GetButtonUp("Fire1"));
    EXPECT_FALSE(state.GetButton("Submit"));
}

TEST_F(InputSystemTest, APressAndReleaseWithinOneFrameStillCount) {
    // Both events fall between one BeginFrame and EndFrame. The held state ends false, yet both
    // edges must survive, or a click faster than a frame would be lost.
    Frame({Mouse(InputEventKind::MouseDown, 0, {10, 20}), Mouse(InputEventKind::MouseUp, 0, {10, 20})});
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    EXPECT_TRUE(state.GetMouseButtonUp(0));
    EXPECT_TRUE(state.GetButtonDown("Fire1"));
    EXPECT_TRUE(state.GetButtonUp("Fire1"));
    EXPECT_FALSE(state.GetMouseButton(0));
    // No move event was sent: the position comes from the click events themselves.
    EXPECT_EQ(state.mousePosition, Vector2(10, 20));
    // A frame without events clears the edges, so the quick click is seen once only.
    Frame({});
    EXPECT_FALSE(state.GetButtonDown("Fire1"));
}

TEST_F(InputSystemTest, AxesCombineKeysPadsAndTheWheel) {
    struct Case {
        const char* what;
        std::vector<InputEvent> events;
        float horizontal, vertical, wheel;
    };
    InputEvent stickRight{InputEventKind::PadAxis};
    stickRight.name = "leftx";
    stickRight.value = 0.6f;
    InputEvent stickUp{InputEventKind::PadAxis}; // the stick's y grows downward
    stickUp.name = "lefty";
    stickUp.value = -0.9f;
    // A copy, so that only the strength differs. 0.1 reads as 0, while 0.6 comes through as 0.6
    // and not shrunk by the width of the dead zone.
    InputEvent stickDrift = stickRight;
    stickDrift.value = 0.1f; // inside the dead zone
    // A wheel event carries its notches in position.y; 3 notches give 0.3, so each is worth 0.1 on
    // the axis.
    InputEvent wheel{InputEventKind::Wheel};
    wheel.position = {0, 3};
    // Opposite keys add up: -1 + 1 = 0. Different kinds of source do not: the pad's -1 against the
    // stick's 0.6 gives -1, not -0.4, because the stronger one wins.
    Case cases[] = {
        {"left arrow", {Key("Left", true)}, -1, 0, 0},
        {"both arrows cancel", {Key("Left", true), Key("Right", true)}, 0, 0, 0},
        {"stick", {stickRight, stickUp}, 0.6f, 0.9f, 0},
        {"drift", {stickDrift}, 0, 0, 0},
        {"dpad beats a weaker stick", {stickRight, Pad("dpleft", true)}, -1, 0, 0},
        {"three wheel notches", {wheel}, 0, 0, 0.3f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own state and system, not the fixture's, since a key left down by one
        // case would still be held in the next.
        InputState fresh;
        InputSystem system(InputMap::Defaults(), &fresh);
        system.BeginFrame();
        for (auto& e : c.events)
            system.Apply(e);
        system.EndFrame();
        EXPECT_FLOAT_EQ(fresh.GetAxis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(fresh.GetAxis("Vertical"), c.vertical);
        EXPECT_FLOAT_EQ(fresh.GetAxis("Mouse ScrollWheel"), c.wheel);
    }
}

TEST_F(InputSystemTest, TouchesGoThroughTheirPhases) {
    // The three events share id 7, which ties them to one touch.
    InputEvent down = Mouse(InputEventKind::TouchDown, 7, {100, 100});
    InputEvent move = Mouse(InputEventKind::TouchMove, 7, {110, 95});
    InputEvent up = Mouse(InputEventKind::TouchUp, 7, {112, 95});
    Frame({down});
    // An ASSERT, because the lines below index touches[0] and must not run on an empty list.
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Began);
    Frame({});
    // The finger is still down but sent nothing this frame, so the system itself must turn Began
    // into Stationary.
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Stationary);
    Frame({move});
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Moved);
    // The movement since the last known position: 110 - 100 = 10 and 95 - 100 = -5.
    EXPECT_EQ(state.touches[0].deltaPosition, Vector2(10, -5));
    Frame({up});
    // An ended touch stays in the list for the frame of its release, so that the game can see it,
    // and is gone in the next.
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Ended);
    Frame({});
    EXPECT_EQ(state.touchCount(), 0);
}

// Translate appends to out, so the three calls leave three events in order. The 640 x 480 passed
// in is the size that positions are turned over and scaled by.
TEST(SdlInputTest, TurnsSdlsDownwardYUpwardAndNamesKeys) {
    SdlInput sdl;
    std::vector<InputEvent> out;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 30;
    e.button.y = 10;
    sdl.Translate(e, 640, 480, out);
    // SDL_Event is a union, so it is zeroed before each reuse; otherwise bytes of the mouse event
    // would show through as fields of the next kind.
    e = SDL_Event{};
    e.type = SDL_FINGERMOTION;
    e.tfinger.fingerId = 3;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    sdl.Translate(e, 640, 480, out);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    sdl.Translate(e, 640, 480, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].kind, InputEventKind::MouseDown);
    // SDL numbers the right button 3; the engine counts from 0 and has the right one as 1.
    EXPECT_EQ(out[0].id, 1);
    // The mouse comes in pixels from the top: 480 - 10 = 470.
    EXPECT_EQ(out[0].position, Vector2(30, 470));
    EXPECT_EQ(out[1].kind, InputEventKind::TouchMove);
    // Fingers come as fractions of the window: 0.5 * 640 = 320 across, and (1 - 0.25) * 480 = 360
    // up.
    EXPECT_EQ(out[1].position, Vector2(320, 360));
    EXPECT_EQ(out[2].name, "Escape");
}

TEST(InputMapTest, ReadsTheMappingFileAndReportsBadEntriesWithTheirLines) {
    testing_support::TempDir dir;
    dir.Write("input.xml", R"(<input>
  <button name="Jump"><key>Space</key><pad>a</pad></button>
  <button name="Odd"><mouse>5</mouse></button>
  <axis name="Zoom" wheel="z"/>
  <axis name="Tilt" padAxis="rightx" deadZone="0.5" scale="2"/>
</input>)");
    LogCapture log;
    InputMap map;
    // Bad entries do not fail the load: they are dropped with an error, and "Jump" and "Tilt"
    // around them remain.
    ASSERT_TRUE(map.Load(dir.path() / "input.xml"));
    ASSERT_EQ(map.buttons().size(), 1u);
    EXPECT_EQ(map.buttons()[0].keys, (std::vector<std::string>{"Space"}));
    ASSERT_EQ(map.axes().size(), 1u);
    EXPECT_FLOAT_EQ(map.axes()[0].deadZone, 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "input.xml:3: a mouse button is 0, 1 or 2"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "input.xml:4: an axis needs a name"));
}

TEST(InputMapTest, ANameGivenTwiceKeepsItsFirstEntryAndIsReported) {
    testing_support::TempDir dir;
    dir.Write("input.xml", R"(<input>
  <button name="Jump"><key>Space</key></button>
  <button name="Jump"><key>Return</key></button>
  <axis name="Lift" scale="1"><positive>Up</positive></axis>
  <axis name="Lift" scale="2"><positive>Up</positive></axis>
</input>)");
    LogCapture log;
    InputMap map;
    ASSERT_TRUE(map.Load(dir.path() / "input.xml"));
    ASSERT_EQ(map.buttons().size(), 1u);
    EXPECT_EQ(map.buttons()[0].keys, (std::vector<std::string>{"Space"}));
    ASSERT_EQ(map.axes().size(), 1u);
    EXPECT_FLOAT_EQ(map.axes()[0].scale, 1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "input.xml:3: the button \"Jump\" is given twice; the first counts"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "input.xml:5: the axis \"Lift\" is given twice; the first counts"));

    // The map is now put to use: Up gives 1 * scale 1 = 1, where the second "Lift" with its scale
    // of 2 would give 2.
    InputState state;
    InputSystem system(map, &state);
    system.BeginFrame();
    InputEvent up;
    up.kind = InputEventKind::KeyDown;
    up.name = "Up";
    system.Apply(up);
    system.EndFrame();
    EXPECT_FLOAT_EQ(state.GetAxis("Lift"), 1) << "the first axis of the name is the one read";
}

TEST(InputMapTest, TheShippedMappingNamesEveryButtonTheGameAsksFor) {
    InputMap map;
    ASSERT_TRUE(map.Load(testing_support::DemoContent() / "input.xml"));
    // Buttons and axes go into one set because the wanted list mixes them; this checks that a name
    // exists, not which kind it is.
    std::set<std::string> names;
    for (auto& b : map.buttons())
        names.insert(b.name);
    for (auto& a : map.axes())
        names.insert(a.name);
    for (const char* wanted : {"Fire1", "Cancel", "Submit", "Horizontal", "Vertical", "Mouse ScrollWheel",
                               "Gamepad_B", "Gamepad_X", "Gamepad_Y", "Gamepad_Menu"})
        EXPECT_TRUE(names.count(wanted)) << wanted;
}

} // namespace

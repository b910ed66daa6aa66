// The record file: events survive a write and a read, and a broken line is named with
// its file and line.
#include "engine/input/input_record.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Exercises the record's text form in both directions. Single events go from text to InputEvent
// and back, then whole records are built from HeaderText and event lines and parsed again. Parse
// hands back a header, the events with their frames, and the last frame; for a broken record it
// gives nothing and fills the error with the file name and line number.
TEST(InputRecordTest, EveryEventKindSurvivesTheTextForm) {
    const char* lines[] = {
        "mouse_move 640 360.5",    "mouse_down 0 10 20", "mouse_up 2 10 20", "wheel 0 -2",
        "key_down \"Left Alt\"",   "key_up \"\\\"\"",    "touch_down 3 1 2", "touch_move 3 4 5",
        "touch_up 3 4 5",          "touch_cancel 3 4 5", "pad_down \"a\"",   "pad_up \"start\"",
        "pad_axis \"leftx\" -0.5", "resize 1920 1080",   "fullscreen 1",     "quit",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        std::string error;
        auto e = InputEvent::FromText(line, error);
        ASSERT_TRUE(e) << error;
        std::string again;
        auto back = InputEvent::FromText(e->ToText(), again);
        ASSERT_TRUE(back) << again;
        // The two written forms are compared with each other and not with the line above, so the
        // writer is free to spell a number differently from the table. Kind and name are checked
        // as well, which covers the escaped quote mark in the key_up row.
        EXPECT_EQ(back->ToText(), e->ToText());
        EXPECT_EQ(back->kind, e->kind);
        EXPECT_EQ(back->name, e->name);
    }
}

TEST(InputRecordTest, ReadsHeaderEventsAndEnd) {
    std::string error;
    // HeaderText supplies the first lines, so the event lines can be appended directly; each
    // starts with its frame number.
    auto r = InputRecord::Parse(InputRecord::HeaderText({"MainMenu", 7, 0.02, 800, 600, 160}) +
                                    "3 mouse_down 0 400 300\n5 mouse_up 0 400 300\n# a note\n9 end\n",
                                "run.rec", error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->header.scene, "MainMenu");
    EXPECT_EQ(r->header.seed, 7u);
    EXPECT_DOUBLE_EQ(r->header.frameTime, 0.02);
    EXPECT_EQ(r->header.width, 800);
    EXPECT_FLOAT_EQ(r->header.dpi, 160);
    // Neither the note nor the end line counts as an event.
    ASSERT_EQ(r->events.size(), 2u);
    EXPECT_EQ(r->events[1].frame, 5u);
    // The end line sets the last frame: the last event is on 5, but the run went on to 9.
    EXPECT_EQ(r->LastFrame(), 9u);
}

// A replay steps exactly the frames the recorded run stepped, so what the recorder writes
// reads back to the very same numbers.
TEST(InputRecordTest, WrittenNumbersReadBackExactly) {
    // These values have no short exact decimal form. A double can need 17 significant digits and a
    // float 9 to read back unchanged, so a writer that rounds to fewer fails here.
    const RecordHeader header{"Workshop", 3, 1.0 / 60.0, 1280, 720, 96.1234567f};
    InputEvent move;
    move.kind = InputEventKind::TouchMove;
    move.id = 2;
    move.position = {123.456789f, 0.1f};
    InputEvent axis;
    axis.kind = InputEventKind::PadAxis;
    axis.name = "leftx";
    axis.value = -0.333333343f;
    std::string error;
    auto r = InputRecord::Parse(InputRecord::HeaderText(header) + "1 " + move.ToText() + "\n2 " +
                                    axis.ToText() + "\n3 end\n",
                                "run.rec", error);
    ASSERT_TRUE(r) << error;
    // Exact equality is intended: a frame time that is off in its last bit would add up
    // differently over a long replay.
    EXPECT_EQ(r->header.frameTime, header.frameTime);
    EXPECT_EQ(r->header.dpi, header.dpi);
    ASSERT_EQ(r->events.size(), 2u);
    EXPECT_EQ(r->events[0].event.position, move.position);
    EXPECT_EQ(r->events[1].event.value, axis.value);
}

TEST(InputRecordTest, NamesTheLineOfAMistake) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"hello\n", "run.rec:1: not an input record"},
        {"curio-input 1\nsize wide\n", "run.rec:2: \"size wide\" is not a header line"},
        {"curio-input 1\n4 mouse_down 0 1\n", "run.rec:2: \"mouse_down\" takes 3 value(s)"},
        {"curio-input 1\n4 jump\n", "run.rec:2: \"jump\" is not an input event"},
        {"curio-input 1\n4 quit\n2 quit\n", "run.rec:3: frame 2 comes after frame 4"},
        {"curio-input 1\n0 quit\n", "run.rec:2: frames count from 1"},
        {"curio-input 1\n4 key_down \"Left\n", "run.rec:2: a quoted name is not closed"},
        {"curio-input 1\n4 wheel 1,5 0\n", "run.rec:2: \"wheel\" takes 2 value(s)"},
        {"curio-input 1\n4 quit\n9 end\n12 quit\n", "run.rec:4: nothing may follow the end line"},
        {"curio-input 1\n9 end\nseed 3\n", "run.rec:3: nothing may follow the end line"},
        // Numbers out of range are refused on their line rather than converted.
        {"curio-input 1\nsize 99999 100\n", "run.rec:2: \"size 99999 100\" is not a header line: size takes"},
        {"curio-input 1\nsize 1e30 1e30\n", "run.rec:2: \"size 1e30 1e30\" is not a header line"},
        {"curio-input 1\nsize 0 100\n", "run.rec:2: \"size 0 100\" is not a header line"},
        {"curio-input 1\nseed -1\n",
         "run.rec:2: \"seed -1\" is not a header line: seed takes a whole number"},
        {"curio-input 1\nseed 1e30\n", "run.rec:2: \"seed 1e30\" is not a header line"},
        {"curio-input 1\nseed 99999999999999999999\n", "run.rec:2: \"seed 99999999999999999999\" is not"},
        {"curio-input 1\ndpi 1e40\n", "run.rec:2: \"dpi 1e40\" is not a header line: dpi takes"},
        {"curio-input 1\ndpi 0\n", "run.rec:2: \"dpi 0\" is not a header line"},
        {"curio-input 1\nframe_time 5\n", "run.rec:2: \"frame_time 5\" is not a header line"},
        {"curio-input 1\n4 resize 100000 100\n",
         "run.rec:2: \"resize\" takes 2 value(s) of its form: a width"},
        {"curio-input 1\n4 resize 1e30 5\n", "run.rec:2: \"resize\" takes 2 value(s)"},
        {"curio-input 1\n4 resize 0 5\n", "run.rec:2: \"resize\" takes 2 value(s)"},
        {"curio-input 1\n4 mouse_move 1e300 0\n", "run.rec:2: \"mouse_move\" takes 2 value(s)"},
        {"curio-input 1\n4 pad_axis \"leftx\" 1e39\n", "run.rec:2: \"pad_axis\" takes 2 value(s)"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputRecord::Parse(c.text, "run.rec", error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace

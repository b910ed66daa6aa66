// The parts of autoplay a whole run does not show one by one: its command line, its report
// lines, the taps its pointer makes, and which button answers a dialog.
#include "harness/engine_harness.h"

#include "engine/core/game_object.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "tools/autoplay_dialogs.h"
#include "tools/autoplay_options.h"
#include "tools/autoplay_pointer.h"
#include "tools/autoplay_result.h"
#include "tools/autoplay_tour.h"

#include <gtest/gtest.h>

namespace tools_test {
namespace {

using game::AutoplayOptions;

// One command line and what must come of it. When ok is false only the error text is compared, so
// the scene and seed in such a row are fillers. The defaulted fields let short cases leave out
// what they do not set.
struct ParseCase {
    std::vector<const char*> args; // after "curio autoplay"
    bool ok;
    std::string scene;
    std::uint64_t seed;
    std::string error; // part of the error line
    int hints = 0;
    std::string record;
    std::string dataDir;
    bool fromSplash = false;
};

TEST(AutoplayOptionsTest, ReadsItsFlagsAndRefusesWhatItDoesNotKnow) {
    // The first case fixes the defaults: no scene and seed 1. The refused ones cover a flag
    // without a value, an empty value, a number with trailing letters ("2x"), numbers below the
    // range (-1 hints, 0 steps), and two flags that exclude each other.
    const std::vector<ParseCase> cases = {
        {{}, true, "", 1, ""},
        {{"--all", "--seed", "7"}, true, "", 7, ""},
        {{"--scene", "Kitchen"}, true, "Kitchen", 1, ""},
        {{"--scene", "Kitchen", "--all"}, false, "", 0, "cannot be used together"},
        {{"--seed", "x"}, false, "", 0, "--seed takes a whole number"},
        {{"--seed"}, false, "", 0, "--seed needs a value"},
        {{"--scene", ""}, false, "", 0, "--scene needs a value"},
        {{"--frobnicate"}, false, "", 0, "unknown flag \"--frobnicate\""},
        {{"--scene", "Workshop", "--hints", "1", "--record", "w.record", "--data-dir", "d"},
         true,
         "Workshop",
         1,
         "",
         1,
         "w.record",
         "d"},
        {{"--hints", "-1"}, false, "", 0, "--hints takes a whole number"},
        {{"--hints", "one"}, false, "", 0, "--hints takes a whole number"},
        {{"--record"}, false, "", 0, "--record needs a value"},
        {{"--data-dir", ""}, false, "", 0, "--data-dir needs a value"},
        {{"--steps", "0"}, false, "", 0, "--steps takes a whole number from 1"},
        {{"--steps", "2x"}, false, "", 0, "--steps takes a whole number from 1"},
        {{"--tour"}, false, "", 0, "--tour needs a value"},
    };
    for (const auto& c : cases) {
        // Parse takes the whole command line, so the program and command names must be in front;
        // the flags begin at index 2.
        std::vector<const char*> argv = {"curio", "autoplay"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string error;
        auto options = AutoplayOptions::Parse(static_cast<int>(argv.size()), argv.data(), error);
        // Names the case in failure messages. The check for an empty list is needed because
        // front() on an empty vector is undefined.
        std::string what = c.args.empty() ? "(none)" : c.args.front();
        // ASSERT and not EXPECT, since the lines below read through options, which must hold a
        // value by then.
        ASSERT_EQ(options.has_value(), c.ok) << what << ": " << error;
        if (!c.ok) {
            // Looks for a part of the message, so the words around it may change without breaking
            // the case.
            EXPECT_NE(error.find(c.error), std::string::npos) << what << ": " << error;
            continue;
        }
        EXPECT_EQ(options->scene, c.scene) << what;
        EXPECT_EQ(options->seed, c.seed) << what;
        EXPECT_EQ(options->hints, c.hints) << what;
        EXPECT_EQ(options->recordFile, c.record) << what;
        EXPECT_EQ(options->dataDir, c.dataDir) << what;
        EXPECT_EQ(options->fromSplash, c.fromSplash) << what;
    }
}

TEST(AutoplayOptionsTest, StepsAndTourAreKept) {
    const char* argv[] = {"curio", "autoplay", "--steps", "2", "--tour", "t.tour"};
    std::string error;
    // The count of 6 must match the array above: two names and two flags with their values.
    auto options = AutoplayOptions::Parse(6, argv, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->steps, 2);
    EXPECT_EQ(options->tourFile, "t.tour");
}

// A tour text and the steps it must give. An empty list of steps stands for a text that must be
// refused, and only then is the error compared.
struct TourCase {
    const char* text;
    std::vector<std::string> steps; // "scene path after", one each; empty: an error
    std::string error;              // part of the error line
};

TEST(AutoplayTourTest, StepsInOrderWithTheirLocationsToWaitFor) {
    // The second text shows the rules together: "#" starts a comment that runs to the end of the
    // line, blank lines and extra spaces are skipped, and an "after" line applies to the next step
    // only. So C waits for Workshop, D waits for Kitchen, and the first step waits for nothing,
    // which leaves its string ending in a space. Errors count lines from 1, and an "after" line
    // with no step behind it does not make a tour.
    const std::vector<TourCase> cases = {
        {"Workshop GuiPanel/MenuButton\n", {"Workshop GuiPanel/MenuButton "}, ""},
        {"# a tour\n\n  MainMenu  A/B   # the house\nafter Workshop\nMainMenu C\nafter Kitchen\nMainMenu D\n",
         {"MainMenu A/B ", "MainMenu C Workshop", "MainMenu D Kitchen"},
         ""},
        {"MainMenu\n", {}, "t.tour:1: a step is a scene and one object path"},
        {"MainMenu A\nMainMenu A B\n", {}, "t.tour:2: a step is a scene and one object path"},
        {"# nothing\n\n", {}, "t.tour: the tour has no step"},
        {"after Workshop\n", {}, "t.tour: the tour has no step"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto tour = game::AutoplayTour::Parse(c.text, "t.tour", error);
        if (c.steps.empty()) {
            EXPECT_FALSE(tour) << c.text;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
            continue;
        }
        ASSERT_TRUE(tour) << c.text << ": " << error;
        // Each step is flattened into one string, so a single comparison covers number, order and
        // content and prints both lists when it fails.
        std::vector<std::string> got;
        for (const auto& step : tour->steps())
            got.push_back(step.scene + " " + step.path + " " + step.after);
        EXPECT_EQ(got, c.steps) << c.text;
    }
}

// Each outcome prints only the fields that mean something for it: a finished run gives frames,
// score and stars, a stuck one gives frames and what it waited for, and a skipped one gives just
// the reason. Stars of -1 print as "-".
TEST(AutoplayResultTest, OneLineForEachOutcome) {
    using O = game::AutoplayResult::Outcome;
    const std::vector<std::pair<game::AutoplayResult, std::string>> cases = {
        {{"Workshop", O::Finished, 256, 6750, 3, ""},
         "autoplay: Workshop: finished in 256 frames, score 6750, stars 3"},
        {{"Workshop", O::Finished, 256, 6750, -1, ""},
         "autoplay: Workshop: finished in 256 frames, score 6750, stars -"},
        {{"Kitchen", O::Stuck, 900, 0, -1, "honey_jar (hidden)"},
         "autoplay: Kitchen: stuck after 900 frames: waiting for honey_jar (hidden)"},
        {{"Attic", O::Skipped, 0, 0, -1, "no autoplay for pairs locations yet"},
         "autoplay: Attic: skipped: no autoplay for pairs locations yet"},
    };
    for (const auto& [result, line] : cases)
        EXPECT_EQ(result.Line(), line);
}

TEST(AutoplayPointerTest, ATapIsAMoveAndAPressThenTheReleaseFramesLater) {
    // Each event is kept with the number of the frame it was sent in, so the distance between
    // press and release can be measured.
    std::vector<std::pair<int, engine::InputEvent>> sent;
    int frame = 0;
    // The frame counter is captured by reference, so an event gets the number current at the
    // moment it is sent.
    game::AutoplayPointer pointer([&](engine::InputEvent e) { sent.push_back({frame, std::move(e)}); });
    ASSERT_TRUE(pointer.Tap({100, 50}));
    // The refused tap must leave nothing behind: later checks find one tap counted and every event
    // at (100, 50).
    EXPECT_FALSE(pointer.Tap({5, 5})) << "a second tap while the first is under way";
    // The loop drives the outer counter that the callback reads; declaring a new one here would
    // stamp every event with frame 0.
    for (frame = 0; frame < 10; ++frame)
        pointer.BeforeFrame();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].second.kind, engine::InputEventKind::MouseMove);
    EXPECT_EQ(sent[1].second.kind, engine::InputEventKind::MouseDown);
    EXPECT_EQ(sent[2].second.kind, engine::InputEventKind::MouseUp);
    // Measured from the press against the pointer's own constant, so the test still holds if the
    // delay is changed to another value that fits in the ten frames.
    EXPECT_EQ(sent[2].first - sent[1].first, game::AutoplayPointer::releaseAfterFrames);
    for (auto& [f, e] : sent)
        EXPECT_EQ(e.position, (engine::Vector2{100, 50}));
    EXPECT_FALSE(pointer.busy());
    EXPECT_EQ(pointer.taps(), 1);
}

// A drag of 4 steps from (0, 0) to (40, 20) moves by (10, 5) each time. With the move and press at
// the start and the release at the end, that makes 7 events.
TEST(AutoplayPointerTest, ADragPressesMovesInEvenStepsAndReleasesAtItsEnd) {
    std::vector<std::pair<int, engine::InputEvent>> sent;
    int frame = 0;
    game::AutoplayPointer pointer([&](engine::InputEvent e) { sent.push_back({frame, std::move(e)}); });
    ASSERT_TRUE(pointer.Drag({0, 0}, {40, 20}, 4));
    EXPECT_FALSE(pointer.Tap({5, 5})) << "a tap while the drag is under way";
    for (frame = 0; frame < 12; ++frame)
        pointer.BeforeFrame();
    using K = engine::InputEventKind;
    const std::vector<std::pair<K, engine::Vector2>> expected = {
        {K::MouseMove, {0, 0}},   {K::MouseDown, {0, 0}},   {K::MouseMove, {10, 5}}, {K::MouseMove, {20, 10}},
        {K::MouseMove, {30, 15}}, {K::MouseMove, {40, 20}}, {K::MouseUp, {40, 20}},
    };
    // Must stop the test on a mismatch, because the loop and the index 5 below rely on the full
    // number of events.
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sent[i].second.kind, expected[i].first) << "event " << i;
        EXPECT_EQ(sent[i].second.position, expected[i].second) << "event " << i;
    }
    // Event 5 is the last move, the one that reaches (40, 20). The delay before the release is
    // counted from there and not from the press.
    EXPECT_EQ(sent.back().first - sent[5].first, game::AutoplayPointer::releaseAfterFrames);
    EXPECT_FALSE(pointer.busy());
    EXPECT_EQ(pointer.drags(), 1);
    // Drags and taps are counted apart, and the tap refused during the drag is in neither count.
    EXPECT_EQ(pointer.taps(), 0);
}

// Checks the choice by a button's name and by its label. Whole words count, not letters inside a
// longer word.
TEST(AutoplayDialogsTest, TheButtonThatGoesOnIsNextThenOkNeverAWordThatHoldsThem) {
    testing_support::EngineHarness h;
    h.WriteBuildList({"Dialog"});
    // Makes a button whose label text sits in a child object, so a case can put the telling word
    // in the name, in the label, or in neither.
    auto button = [](const char* name, const char* label) {
        return std::string("<object name=\"") + name +
               "\"><Image/><Button/><object name=\"Label\"><Text text=\"" + label + "\"/></object></object>";
    };
    struct Case {
        std::string buttons;
        const char* expected; // null: none
    };
    // "Book", "Look" and "Cookbook" all contain the letters "ok" and must not match. In the second
    // case ButtonNext wins by its name over a button labelled "OK" that stands before it, so rank
    // decides and not order in the scene. "OKButton" matches although its word is joined to
    // another, and "Continue" counts as going on too.
    const std::vector<Case> cases = {
        {button("Book", "Look") + button("Cookbook", ""), nullptr},
        {button("Close", "OK") + button("ButtonNext", ""), "ButtonNext"},
        {button("OKButton", ""), "OKButton"},
        {button("Go", "Continue"), "Go"},
    };
    for (const auto& c : cases) {
        // The same scene file is overwritten and loaded again for each case, so only the buttons
        // of the current case exist when the search runs.
        h.WriteContent("Scenes/Dialog.xml", "<scene name=\"Dialog\"><object name=\"Canvas\"><Canvas/>" +
                                                c.buttons + "</object></scene>");
        ASSERT_TRUE(h.LoadScene("Dialog")) << h.Problems();
        // The pointer belongs to the scene just loaded, so it is used before the next case
        // replaces that scene.
        engine::GameObject* found = game::AutoplayDialogs::GoOnButton();
        if (!c.expected)
            EXPECT_EQ(found, nullptr) << c.buttons;
        else
            EXPECT_TRUE(found && found->name() == c.expected) << c.buttons;
    }
}

} // namespace
} // namespace tools_test

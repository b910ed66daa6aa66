// Laying out the task panel: one line, two lines, refusal when full, re-layout when the panel
// changes size, delimiters, and the picture mode. With the test font every letter is 10 wide
// and the spacing is the width of "WMW" (30) unless a find logic sets it from the height.
#include "play/text_panel_fixture.h"

#include "play/game_logic_find.h"

#include <string>
#include <vector>

namespace play_test {

using Result = game::TextPanelWorker::AddWordResult;

namespace {

// A word n * 10 wide in the test font. n must not be negative, since the cast would turn it into a
// huge length.
std::string Letters(int n, char c) {
    return std::string(static_cast<size_t>(n), c);
}

} // namespace

TEST_F(TextPanelFixture, MeasuresSpacingAndLineHeightsFromTheSampleWord) {
    Build({.width = 400, .height = 40});
    EXPECT_FLOAT_EQ(panel->HorizontalSpacing(), 30);
    EXPECT_FLOAT_EQ(panel->VerticalSpacing(), 12); // line height 1.2 x 20, halved
    // Heights count from the panel's bottom edge: in a panel 40 high a single line sits at the
    // middle, and two lines at three quarters and one quarter.
    EXPECT_FLOAT_EQ(panel->ySingleLine, 20);
    EXPECT_FLOAT_EQ(panel->yFirstLine, 30);
    EXPECT_FLOAT_EQ(panel->ySecondLine, 10);
    EXPECT_EQ(panel->actualStringsCount, 0);
    // The sample is gone by the next frame.
    h.Step();
    EXPECT_EQ(engine::GameObject::Find("TaskPanel/TextPanel")->childCount(), 0);
}

TEST_F(TextPanelFixture, ThreeWordsOnOneLineAreCentredWithTwoDelimitersBetween) {
    Build({.width = 400, .height = 40});
    EXPECT_EQ(panel->TryAddWord("a", "aaaa", 1), Result::WasAdded);
    EXPECT_EQ(panel->TryAddWord("b", "bbbbbb", 1), Result::WasAdded);
    EXPECT_EQ(panel->TryAddWord("c", "cc", 1), Result::WasAdded);
    panel->ArrangeWords();
    EXPECT_EQ(panel->actualStringsCount, 1);
    // 40 + 60 + 20 wide with two gaps of 30: 180, so the line starts at 110.
    EXPECT_EQ(Position("a"), (engine::Vector2{110, 20}));
    // Positions are left edges: 110 + 40 + 30 = 180 for b, then 180 + 60 + 30 = 270 for c.
    EXPECT_EQ(Position("b"), (engine::Vector2{180, 20}));
    EXPECT_EQ(Position("c"), (engine::Vector2{270, 20}));
    // Each delimiter stands in the middle of its gap: a ends at 150 and b starts at 180, giving
    // 165; b ends at 240 and c starts at 270, giving 255.
    EXPECT_EQ(DelimiterXs(), (std::vector<float>{165, 255}));
    EXPECT_EQ(Element("b")->gameObject()->rectTransform()->sizeDelta, (engine::Vector2{60, 20}));
    EXPECT_EQ(Element("b")->gameObject()->name(), "b");
    // A second arrangement replaces the delimiters instead of adding more.
    panel->ArrangeWords();
    EXPECT_EQ(panel->delimitersList.size(), 2u);
}

TEST_F(TextPanelFixture, FillsTheFirstLineThenTheSecondThenRefuses) {
    Build({.width = 200, .height = 40});
    const std::string word = Letters(8, 'x'); // 80 wide
    struct Case {
        const char* name;
        Result result;
        int lines;
    };
    // Two words take 80 + 30 + 80 = 190 of the 200, and a third would need 300, so w3 opens the
    // second line and w5 finds both full. The last case repeats w1 on the full panel: a known name
    // is reported as Ignored, not as lacking space.
    const std::vector<Case> cases{
        {"w1", Result::WasAdded, 1}, {"w2", Result::WasAdded, 1},    {"w3", Result::WasAdded, 2},
        {"w4", Result::WasAdded, 2}, {"w5", Result::NoFreeSpace, 2}, {"w1", Result::Ignored, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(panel->TryAddWord(c.name, word, 1), c.result) << c.name;
        EXPECT_EQ(panel->actualStringsCount, c.lines) << c.name;
    }
    EXPECT_EQ(panel->WordsCount(), 4);
    // The index counts from zero over the whole word list, so 2 means w3.
    EXPECT_EQ(panel->indexOfFirstWordOnSecondString, 2);
    panel->ArrangeWords();
    // Each line is 80 + 30 + 80 = 190 wide in a panel of 200.
    EXPECT_EQ(Position("w1"), (engine::Vector2{5, 30}));
    EXPECT_EQ(Position("w2"), (engine::Vector2{115, 30}));
    EXPECT_EQ(Position("w3"), (engine::Vector2{5, 10}));
    EXPECT_EQ(Position("w4"), (engine::Vector2{115, 10}));
    // One delimiter per line, in the gap from 85 to 115. The break between w2 and w3 gets none.
    EXPECT_EQ(DelimiterXs(), (std::vector<float>{100, 100}));
    // A refused word must leave no object behind in the panel; like the sample word, it is looked
    // for after a frame has passed.
    h.Step();
    EXPECT_EQ(engine::GameObject::Find("TaskPanel/TextPanel/w5"), nullptr);
}

TEST_F(TextPanelFixture, OnAOneLineDeviceAnOverflowingWordIsRefusedAndThePanelUnchanged) {
    Build({.width = 200, .height = 40, .lines = 1});
    ASSERT_EQ(panel->TryAddWord("w1", Letters(8, 'x'), 1), Result::WasAdded);
    ASSERT_EQ(panel->TryAddWord("w2", Letters(8, 'x'), 1), Result::WasAdded);
    panel->ArrangeWords();
    const auto before = Position("w2");
    // The line already holds 190, and the gap and the new word would bring it to 190 + 30 + 20 =
    // 240. With one line allowed there is no second line to move to.
    EXPECT_EQ(panel->TryAddWord("w3", Letters(2, 'x'), 1), Result::NoFreeSpace);
    EXPECT_EQ(panel->WordsCount(), 2);
    EXPECT_EQ(panel->GetElementWithName("w3", false), nullptr);
    // Compared without another ArrangeWords, so the refusal itself must not have moved the words.
    EXPECT_EQ(Position("w2"), before);
    EXPECT_EQ(panel->actualStringsCount, 1);
}

TEST_F(TextPanelFixture, TheFirstWordIsAlwaysAddedEvenWhenWiderThanThePanel) {
    Build({.width = 100, .height = 40, .lines = 1});
    // The word is 300 wide in a panel of 100, yet it is accepted: lack of space refuses a word
    // only when the panel already holds another.
    EXPECT_EQ(panel->TryAddWord("long", Letters(30, 'x'), 1), Result::WasAdded);
    EXPECT_EQ(panel->WordsCount(), 1);
}

// The words go in once and only the width changes afterwards, so this covers how ArrangeWords
// spreads existing words over the lines, apart from the fit check in TryAddWord. The cases share
// one panel and run in order, each starting from the layout the one before it left.
TEST_F(TextPanelFixture, AShrinkingPanelMovesWordsToTheSecondLineAndBeyondBelowThePanel) {
    Build({.width = 500, .height = 40});
    for (const char* name : {"w1", "w2", "w3", "w4"})
        ASSERT_EQ(panel->TryAddWord(name, Letters(8, 'x'), 1), Result::WasAdded);
    panel->ArrangeWords();
    ASSERT_EQ(panel->actualStringsCount, 1);
    EXPECT_EQ(Position("w1"), (engine::Vector2{45, 20})); // (500 - 410) / 2

    struct Case {
        float width;
        int secondLineStart;
        std::vector<engine::Vector2> positions; // w1..w4
    };
    // At 150 a single word is centred at (150 - 80) / 2 = 35. The overflowing words share x 145,
    // the next place after w2 (35 + 80 + 30), and their y of -40 puts them under the panel's
    // bottom edge at 0.
    const std::vector<Case> cases{
        {200, 2, {{5, 30}, {115, 30}, {5, 10}, {115, 10}}},
        // Only one word fits on each line; the other two wait below, after the second line.
        {150, 1, {{35, 30}, {35, 10}, {145, -40}, {145, -40}}},
    };
    for (const auto& c : cases) {
        Resize(c.width);
        // Words waiting below the panel do not count as a third line.
        EXPECT_EQ(panel->actualStringsCount, 2) << c.width;
        EXPECT_EQ(panel->indexOfFirstWordOnSecondString, c.secondLineStart) << c.width;
        EXPECT_EQ(panel->textPanelSize.x, c.width);
        const char* names[] = {"w1", "w2", "w3", "w4"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Position(names[i]), c.positions[static_cast<size_t>(i)]) << c.width << " " << names[i];
    }
    // Widening brings the waiting words back onto the single line: w4 starts at 45 + 3 * 110 =
    // 375.
    Resize(500);
    EXPECT_EQ(panel->actualStringsCount, 1);
    EXPECT_EQ(Position("w4"), (engine::Vector2{375, 20}));
}

TEST_F(TextPanelFixture, RemovingWordsRelaysTheRestAndAnEmptyPanelHasNoLines) {
    Build({.width = 400, .height = 40});
    panel->TryAddWord("a", "aaaa", 1);
    panel->TryAddWord("b", "bbbb", 1);
    panel->RemoveComponent(Element("a"));
    panel->ArrangeWords();
    EXPECT_EQ(panel->WordsCount(), 1);
    // The remaining word is centred alone: (400 - 40) / 2 = 180.
    EXPECT_EQ(Position("b"), (engine::Vector2{180, 20}));
    EXPECT_TRUE(panel->delimitersList.empty());
    panel->RemoveComponent(Element("b"));
    // Removing null is allowed and changes nothing.
    panel->RemoveComponent(nullptr);
    panel->ArrangeWords();
    EXPECT_EQ(panel->actualStringsCount, 0);
    // With no words left the index is -1, so code that uses it must not take it for a position in
    // the list.
    EXPECT_EQ(panel->indexOfFirstWordOnSecondString, -1);
}

TEST_F(TextPanelFixture, AStruckWordIsStillIgnoredAndSkippedWhenAskedFor) {
    Build({.width = 400, .height = 40});
    ASSERT_EQ(panel->TryAddWord("cup", "Cup", 1), Result::WasAdded);
    Element("cup")->IsPicked = true;
    // The check for duplicates also sees picked words, so a found object cannot be listed a second
    // time while its struck word is still on the panel.
    EXPECT_EQ(panel->TryAddWord("cup", "Cup", 1), Result::Ignored);
    // With true as the second argument picked elements are passed over, and the only "cup" here is
    // picked.
    EXPECT_EQ(panel->GetElementWithName("cup", true), nullptr);
    EXPECT_NE(panel->GetElementWithName("cup", false), nullptr);
    EXPECT_EQ(panel->GetElementWithName("jug", false), nullptr);
    EXPECT_EQ(panel->WordsCount(), 1);
}

TEST_F(TextPanelFixture, WordsLengthCountsOnlyShownElementsInTheRange) {
    Build({.width = 400, .height = 40});
    panel->TryAddWord("a", "aa", 1);     // 20
    panel->TryAddWord("b", "bbbb", 1);   // 40
    panel->TryAddWord("c", "cccccc", 1); // 60
    EXPECT_FLOAT_EQ(panel->GetWordsLengthInList(), 120);
    // The end of the range is exclusive: elements 1 and 2 give 40 + 60. The sum holds the widths
    // alone, without the spacing between words.
    EXPECT_FLOAT_EQ(panel->GetWordsLength(1, 3), 100);
    // Bounds outside the list are cut to it, so this equals the full length.
    EXPECT_FLOAT_EQ(panel->GetWordsLength(-5, 99), 120);
    // Hiding b takes its 40 out of the sum, though it stays in the list.
    Element("b")->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(panel->GetWordsLength(0, 3), 80);
}

TEST_F(TextPanelFixture, AMessageReplacesTheWordsUntilTheNextWordArrives) {
    Build({.width = 400, .height = 40});
    panel->TryAddWord("a", "aaaa", 1);
    panel->TryAddWord("b", "bbbb", 1);
    panel->ArrangeWords();
    panel->DisplayText(true, "Tap the ##lamp## twice");
    auto* message = panel->MessageText();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->enabled());
    // A pair of ## marks becomes a colour tag around the text between them.
    EXPECT_EQ(message->text, "Tap the <color=#FFD27A>lamp</color> twice");
    // Words and delimiters are switched off, not removed, which is how they can return once the
    // message ends.
    EXPECT_FALSE(Element("a")->gameObject()->activeSelf());
    EXPECT_FALSE(panel->delimitersList.front()->activeSelf());
    // Adding a word is what ends the message: it disables the text and shows the earlier words
    // again along with the new one.
    panel->TryAddWord("c", "cccc", 1);
    EXPECT_FALSE(message->enabled());
    EXPECT_TRUE(Element("a")->gameObject()->activeSelf());
    EXPECT_TRUE(Element("c")->gameObject()->activeSelf());
}

TEST_F(TextPanelFixture, TheMessageGetsTheTaskPanelTextSizeWithBestFit) {
    Build({.width = 400, .height = 40});
    auto* message = panel->MessageText();
    // The size is TaskPanelTextSize as Build sets it, not the 20 used for words. It is also the
    // upper limit of best fit, so a long message can shrink to 10 but a short one does not grow
    // past 24.
    EXPECT_EQ(message->fontSize, 24);
    EXPECT_TRUE(message->resizeTextForBestFit);
    EXPECT_EQ(message->resizeTextMinSize, 10);
    EXPECT_EQ(message->resizeTextMaxSize, 24);
}

TEST_F(TextPanelFixture, WithAFindLogicTheSpacingFollowsThePanelHeight) {
    struct Case {
        bool pictures;
        float spacing;
    };
    // At a height of 40 the spacing is three quarters of it for words (30) and seven tenths for
    // pictures (28). Build runs once per case and points panel at the worker of the newly loaded
    // scene.
    for (const auto& c : {Case{false, 30}, Case{true, 28}}) {
        Build({.width = 400, .height = 40, .findLogic = true, .pictures = c.pictures});
        EXPECT_FLOAT_EQ(panel->HorizontalSpacing(), c.spacing) << c.pictures;
        // The same value must also be found in the shared parameters, so the panel and
        // GUIParameters agree on it.
        EXPECT_FLOAT_EQ(game::GUIParameters::Instance->TextMinHorizontalSpacing(), c.spacing);
    }
}

TEST_F(TextPanelFixture, PictureModeShowsContoursInOneLineWithoutDelimiters) {
    Build({.width = 400,
           .height = 40,
           .findLogic = true,
           .pictures = true,
           .items = {"cup", "jug", "pan"},
           .contours = {"cup", "jug"}});
    EXPECT_EQ(panel->levelFolderName, "Shed");
    EXPECT_EQ(panel->TryAddWord("cup", "Cup", 1), Result::WasAdded);
    EXPECT_EQ(panel->TryAddWord("jug", "Jug", 1), Result::WasAdded);
    EXPECT_EQ(panel->TryAddWord("pan", "Pan", 1), Result::WasAdded); // no contour: a word
    panel->ArrangeWords();
    auto* cup = Element("cup");
    EXPECT_TRUE(cup->isImage);
    EXPECT_FALSE(Element("pan")->isImage);
    // A contour is a square as high as the panel, whatever the length of the item's name.
    EXPECT_EQ(cup->gameObject()->rectTransform()->sizeDelta, (engine::Vector2{40, 40}));
    EXPECT_FALSE(cup->TextObject->activeSelf());
    // Picture mode leaves delimiters out even next to "pan", which is shown as a word.
    EXPECT_TRUE(panel->delimitersList.empty());
    // 40 + 40 + 30 ("Pan") with two gaps of 28: 166, centred: the line starts at (400 - 166) / 2
    // (no extra half gap, which pushed a full panel's last contour onto the frame).
    EXPECT_FLOAT_EQ(Position("cup").x, 117);
    // One contour and one gap further on: 117 + 40 + 28 = 185.
    EXPECT_FLOAT_EQ(Position("jug").x, 185);
    EXPECT_FLOAT_EQ(Position("cup").y, 20);
}

// The scene keeps the default of two lines, so the refusal comes from picture mode and not from
// the line limit. After the first contour and a gap, 90 - 40 - 28 = 22 is left, too little for
// another contour of 40.
TEST_F(TextPanelFixture, APictureThatDoesNotFitIsRefusedEvenWhereTwoLinesAreAllowed) {
    Build({.width = 90,
           .height = 40,
           .findLogic = true,
           .pictures = true,
           .items = {"cup", "jug"},
           .contours = {"cup", "jug"}});
    EXPECT_EQ(panel->TryAddWord("cup", "Cup", 1), Result::WasAdded);
    EXPECT_EQ(panel->TryAddWord("jug", "Jug", 1), Result::NoFreeSpace); // 40 + 28 + 28 > 90
}

TEST_F(TextPanelFixture, HighlightingLightsTheShownWordsAndNewOnes) {
    Build({.width = 400, .height = 40});
    panel->TryAddWord("a", "aaaa", 1);
    auto* a = Element("a");
    // A new word starts unlit, and its button cannot be pressed until the panel is highlighted.
    EXPECT_FALSE(a->ButtonScript->interactable);
    EXPECT_FALSE(a->HighlightImageScript.front()->gameObject()->activeSelf());
    panel->HighlightWords(true);
    EXPECT_TRUE(a->ButtonScript->interactable);
    EXPECT_TRUE(a->HighlightImageScript.front()->gameObject()->activeSelf());
    panel->TryAddWord("b", "bbbb", 1);
    // The panel remembers that highlighting is on, so a word added later is lit without a second
    // call.
    EXPECT_TRUE(Element("b")->_isHighlighted);
    panel->HighlightWords(false);
    EXPECT_FALSE(Element("b")->ButtonScript->interactable);
}

} // namespace play_test

// Text with the fixed test font: every letter is half the font size wide, lines are
// 1.2 x the size apart.
#include "engine/graphics/text.h"

#include "engine/core/game_object.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/rich_text.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Each test gets a new label on its own canvas and sets the text fields directly; the results are
// then read back through the layout.
struct TextTest : ui_test::UiTest {
    Text* text = nullptr;
    void SetUp() override {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* o = GameObject::Create("Label", canvas);
        text = o->AddComponent<Text>();
    }
    // Sets the rectangle's size outright, which holds because the label's anchors stay at one
    // point and add nothing to sizeDelta.
    void Size(float w, float hgt) { text->rectTransform()->sizeDelta = {w, hgt}; }
    // Reads the layout as it stands now, so a test can change a field and call this again to see
    // the effect. Lines cut off by the height are not in the result.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (auto& l : text->lines())
            out.push_back(l.PlainText());
        return out;
    }
};

// A size fits when the wrapped lines stay inside both width and height. In the second case, 35
// makes "the cup" 122.5 wide, over 120, so it breaks into three lines of 42 each, 126 against a
// height of 100.
TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    // "Find the cup" is 12 letters: 6 x size wide on one line.
    text->text = "Find the cup";
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 10;
    text->resizeTextMaxSize = 40;
    const struct {
        Vector2 size;
        int want;
        std::vector<std::string> lines;
    } cases[] = {
        {{240, 48}, 40, {"Find the cup"}},     // one line at 40: 240 x 48 exactly
        {{120, 100}, 34, {"Find", "the cup"}}, // "the cup" is 119 wide at 34; at 35 three lines are too high
        {{120, 24}, 20, {"Find the cup"}},     // one line: 20 high x 1.2 = 24
        {{20, 10}, 10, {}},                    // nothing fits: the minimum, every line cut off
    };
    for (auto& c : cases) {
        Size(c.size.x, c.size.y);
        EXPECT_EQ(text->resolvedFontSize(), c.want) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(Lines(), c.lines) << c.size.x << "x" << c.size.y;
    }
}

// "one two three" would be 130 wide and "three four" 100, both over 95, hence three lines. Two
// lines take 48 of the 50 high box; the third would need 72.
TEST_F(TextTest, WrapsAtTheWidthAndCutsLinesBelowTheHeight) {
    text->fontSize = 20; // letters 10 wide, lines 24 apart
    text->text = "one two three four";
    Size(95, 50);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one two", "three"}));
    text->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one two", "three", "four"}));
    // Without wrapping, all 18 characters share one line, 180 wide.
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one two three four"}));
    EXPECT_FLOAT_EQ(text->preferredWidth(), 180);
    text->horizontalOverflow = HorizontalWrapMode::Wrap;
    // The preferred height counts all three wrapped lines, 3 x 24, even though the box is only 50
    // high.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 72);
    text->text = "a\nb";
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "b"}));
}

// A width of 45 holds four characters of 10. Chinese text may break between any two ordinary
// characters, while "Brass key" breaks at its space, and a space at the break does not start the
// next line.
TEST_F(TextTest, ChineseWrapsBetweenCharactersButNotBeforeAClosingMark) {
    text->fontSize = 20; // characters 10 wide
    text->verticalOverflow = VerticalWrapMode::Overflow;
    const struct {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"你好，米拉。钟表匠之家", 45, {"你好，米", "拉。钟表", "匠之家"}},
        {"还剩 3 处不同", 45, {"还剩 3", "处不同"}},
        {"钟表匠之家", 200, {"钟表匠之家"}},
        {"Brass key", 55, {"Brass", "key"}},
    };
    for (auto& c : cases) {
        text->text = c.text;
        Size(c.width, 100);
        EXPECT_EQ(Lines(), c.lines) << c.text;
    }
}

// A line's x is its left edge and its y its top, in local units with y upwards. LowerRight gives
// 50 - 20 = 30 and -50 + 24 = -26.
TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
    text->fontSize = 20;
    text->text = "ab"; // 20 wide, 24 high
    Size(100, 100);    // local rectangle -50..50
    const struct {
        TextAnchor anchor;
        float x, top;
    } cases[] = {
        {TextAnchor::UpperLeft, -50, 50},
        {TextAnchor::MiddleCenter, -10, 12},
        {TextAnchor::LowerRight, 30, -26},
        {TextAnchor::UpperRight, 30, 50},
    };
    for (auto& c : cases) {
        text->alignment = c.anchor;
        ASSERT_EQ(text->lines().size(), 1u);
        EXPECT_FLOAT_EQ(text->lines()[0].x, c.x);
        EXPECT_FLOAT_EQ(text->lines()[0].y, c.top);
    }
}

// Closing an inner tag brings back the colour around it, so "z" is yellow again. An unknown colour
// name leaves the whole tag, closing part included, as plain text.
TEST_F(TextTest, ColourTagsMakeRunsWithTheirColours) {
    const Color base{0.1f, 0.2f, 0.3f, 1};
    const struct {
        const char* source;
        std::vector<StyledRun> runs;
    } cases[] = {
        {"plain", {{"plain", base}}},
        {"a <color=#FF0000>red</color> b", {{"a ", base}, {"red", {1, 0, 0, 1}}, {" b", base}}},
        {"<color=yellow>x<color=#00FF0080>y</color>z</color>",
         {{"x", {1, 1, 0, 1}}, {"y", {0, 1, 0, 128 / 255.0f}}, {"z", {1, 1, 0, 1}}}},
        {"<b>bold</b>", {{"bold", base, true, false}}},
        {"1 < 2 <color=nope>x</color>", {{"1 < 2 <color=nope>x</color>", base}}},
    };
    for (auto& c : cases)
        EXPECT_EQ(RichText::Parse(c.source, true, base), c.runs) << c.source;
    // With rich text turned off, the tags stay in the text as written.
    EXPECT_EQ(RichText::Parse("<b>x</b>", false, base), (std::vector<StyledRun>{{"<b>x</b>", base}}));
    EXPECT_EQ(RichText::StripTags("Well <color=red>done</color>!"), "Well done!");
}

// The run's x counts from the start of its line: three characters of 10 before "now". The tag
// replaces the text's colour, and the group's 0.5 then multiplies the alpha.
TEST_F(TextTest, LaidOutRunsKeepTagColoursAndTheGroupAlpha) {
    text->fontSize = 20;
    text->text = "go <color=#0000FF>now</color>";
    text->color = Color{1, 1, 1, 1};
    Size(400, 100);
    text->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    ASSERT_EQ(text->lines().size(), 1u);
    const auto& runs = text->lines()[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "now");
    EXPECT_FLOAT_EQ(runs[1].x, 30); // after "go "
    EXPECT_EQ(text->RunFinalColor(runs[1]), (Color{0, 0, 1, 0.5f}));
    // Tags take no room.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 60);
}

} // namespace

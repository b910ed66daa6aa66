// Coloured texts and the scene predicates.
#include "app_fixture.h"

#include "app/help_functions.h"

using game::HelpFunctions;

namespace {

TEST(ColorMarkersTest, PairsBecomeColourMarkup) {
    // Markers are paired from left to right, and one left over is removed while its text stays:
    // "##one## ##two" has three, so "one" is coloured and " two" is plain. Four signs in a row
    // form an empty pair. The row whose colour is itself "##" shows that inserted text is not
    // searched for markers again.
    struct {
        const char* text;
        const char* color;
        const char* expected;
    } cases[] = {
        {"a ##b## c", "red", "a <color=red>b</color> c"},
        {"##Red## and ##blue##", "#FF0000", "<color=#FF0000>Red</color> and <color=#FF0000>blue</color>"},
        {"a single ## marker", "red", "a single  marker"},
        {"##one## ##two", "red", "<color=red>one</color> two"},
        {"no markers", "red", "no markers"},
        {"####", "red", "<color=red></color>"},
        {"##x##", "##", "<color=##>x</color>"},
        {"", "red", ""},
    };
    for (auto& c : cases)
        EXPECT_EQ(HelpFunctions::ApplyColorMarkers(c.text, c.color), c.expected) << c.text;
}

TEST(ColorMarkersTest, GetTextMarksTheTextOfTheKey) {
    EXPECT_EQ(HelpFunctions::GetText("find the ##clock##", "yellow"), "find the <color=yellow>clock</color>");
}

struct PredicateTest : app_test::AppFixture {};

TEST_F(PredicateTest, WhereTheGameIs) {
    // The scenes and the map are written before Boot, so that the application starts with them.
    Scenes({"A", "B"});
    GameMap(R"(<gamemap><location name="A"/><location name="B"/></gamemap>)");
    Boot();
    struct {
        const char* scene;
        // Exactly one of the four is true for each scene, so a predicate that also accepts a
        // neighbouring scene fails.
        bool preMenu, menu, play, loading;
    } cases[] = {{"PreMenu", true, false, false, false},
                 {"MainMenu", false, true, false, false},
                 {"A", false, false, true, false},
                 {"B", false, false, true, false},
                 {"LoadScreen", false, false, false, true}};
    for (auto& c : cases) {
        Enter(c.scene);
        EXPECT_EQ(HelpFunctions::IsPreMenu(), c.preMenu) << c.scene;
        EXPECT_EQ(HelpFunctions::IsMenu(), c.menu) << c.scene;
        EXPECT_EQ(HelpFunctions::IsPlayLevel(), c.play) << c.scene;
        EXPECT_EQ(HelpFunctions::IsLoadingScreen(), c.loading) << c.scene;
    }
}

} // namespace

// Which objects a play asks for: the fixed lists of the first plays, the forced passes, the
// random choice that prefers unseen objects, negative item counts and the exclusive groups.
#include "play_fixture.h"

namespace play_test {

namespace {
// Everything is text or a plain number because it is pasted into the files or the stored values.
// An empty expected list means that the choice is random and just its size and the need object can
// be checked.
struct SelectionCase {
    const char* name;
    int completions; // stored "FindGame" count; -1 for none
    const char* map;
    const char* itemsToFind;
    const char* playedBefore; // stored "PlayedItems_2"
    std::vector<std::string> expected;
    const char* logLine;
};

// The lists overlap on purpose: c is in the first and second, e in the second, third and fourth.
// The need object n is in none of them, so its presence in a result can come only from needItems.
const char* kLists =
    R"(needItems="@LevelCanvas/BackgroundArt/n" )"
    R"(allActiveItems="@LevelCanvas/BackgroundArt/a @LevelCanvas/BackgroundArt/b @LevelCanvas/BackgroundArt/c @LevelCanvas/BackgroundArt/d @LevelCanvas/BackgroundArt/e" )"
    R"(firstElements="@LevelCanvas/BackgroundArt/a @LevelCanvas/BackgroundArt/b @LevelCanvas/BackgroundArt/c" )"
    R"(secondElements="@LevelCanvas/BackgroundArt/c @LevelCanvas/BackgroundArt/d @LevelCanvas/BackgroundArt/e" )"
    R"(thirdElements="@LevelCanvas/BackgroundArt/e" )"
    R"(fourthElements="@LevelCanvas/BackgroundArt/a @LevelCanvas/BackgroundArt/e" )";

// The stored count picks the list: none gives the first, 1 the second, 3 the fourth, and from 4 on
// the choice is random. The need object takes one of the places, so asking for 3 gives n and two
// from the list. A forced pass picks its list whatever the count and leaves n out. A count of -1
// leaves just n on an ordinary play, but the whole list on a forced pass.
const SelectionCase kSelection[] = {
    {"FirstPlay", -1, "", "3", "", {"a", "b", "n"}, "Scene has been loaded first time"},
    {"SecondPlay", 1, "", "3", "", {"c", "d", "n"}, "Scene has been loaded 1 times"},
    {"FourthPlay", 3, "", "3", "", {"a", "e", "n"}, "Scene has been loaded 3 times"},
    {"FifthPlayPrefersUnseen", 4, "", "3", "a,b,c,", {"d", "e", "n"}, "Add random items to active list"},
    {"FifthPlayAllSeen", 4, "", "4", "a,b,c,d,e,", {}, "Add random items to active list"},
    {"ForcedPassDropsNeedItems", 4, R"(pass="2")", "3", "", {"c", "d", "e"}, "selectedItems - 3 elements"},
    {"NegativeCountFirstPlay", -1, "", "-1", "", {"n"}, "Scene has been loaded first time"},
    {"NegativeCountRandom", 7, "", "-1", "", {"n"}, "Add random items to active list"},
    {"NegativeCountForcedPass", -1, R"(pass="1")", "-1", "", {"a", "b", "c"}, "selectedItems - 3 elements"},
};

class SelectionTest : public PlayFixture, public ::testing::WithParamInterface<SelectionCase> {};
} // namespace

TEST_P(SelectionTest, ChoosesTheObjectsOfThisPlay) {
    const SelectionCase& c = GetParam();
    // With -1 the key stays unset, which is how a first play looks in the stored values.
    if (c.completions >= 0) engine::PlayerPrefs::SetInt("FindGame" + std::string("Kitchen"), c.completions);
    // Stored before Play, since the choice is made while the location starts. The format is names
    // that each end in a comma.
    engine::PlayerPrefs::SetString("PlayedItems_2", c.playedBefore);
    Location loc;
    loc.items = {"a", "b", "c", "d", "e", "n"};
    loc.logic = kLists;
    loc.map = c.map;
    loc.level = std::string(R"(itemScore="100" items_to_find=")") + c.itemsToFind + "\"";
    auto& logic = Play(loc);
    auto chosen = Chosen(logic);
    if (c.expected.empty()) {
        // Everything was seen: any four of the five, and the need object.
        EXPECT_EQ(chosen.size(), 4u);
        EXPECT_TRUE(std::find(chosen.begin(), chosen.end(), "n") != chosen.end());
    } else {
        EXPECT_EQ(chosen, c.expected);
    }
    // Both counts follow what was really chosen, not the number asked for: with -1 and just n in
    // play, both are 1.
    EXPECT_EQ(logic.selectedItemsCount, static_cast<int>(chosen.size()));
    EXPECT_EQ(logic.itemsToFind, logic.selectedItemsCount);
    EXPECT_TRUE(h.log().Contains(c.logLine)) << h.Problems();
    // Counts the five objects of allActiveItems; n is not among them, and the number is the same
    // for each kind of play.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MaxPlayedItemsCount_2", -1), 5);
}

INSTANTIATE_TEST_SUITE_P(Passes, SelectionTest, ::testing::ValuesIn(kSelection),
                         [](const auto& param) { return std::string(param.param.name); });

// The random choice is the engine's seeded draw: the same seed chooses the same objects, and
// the sprite names of the choice are what the end screen stores.
TEST_F(PlayFixture, RandomChoiceIsRepeatableAndStoredAsPlayed) {
    // Nine finished plays are well past the fixed lists, so the two objects are drawn from
    // allActiveItems.
    engine::PlayerPrefs::SetInt("FindGameKitchen", 9);
    Location loc;
    loc.items = {"a", "b", "c", "d", "e"};
    loc.logic = "allActiveItems=\"" + Refs("a b c d e") + "\"";
    loc.level = R"(itemScore="100" items_to_find="2")";
    auto& logic = Play(loc);
    auto chosen = Chosen(logic);
    ASSERT_EQ(chosen.size(), 2u);
    // A copy, so sorting it for the comparison leaves the order inside the logic alone.
    auto played = logic.playedItemsNames;
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, chosen);
    // Called by hand here. It must write the same comma-ended names that the next choice reads as
    // already seen.
    logic.SavePlayedItemsToPrefs();
    auto stored = engine::PlayerPrefs::GetString("PlayedItems_2");
    for (auto& name : chosen)
        EXPECT_NE(stored.find(name + ","), std::string::npos) << stored;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayedItemsCount_2", 0), 2);
}

namespace {
// first is the order in which objects are met, expected the ones in play, and gone the ones taken
// out of the scene.
struct GroupCase {
    const char* name;
    const char* first;
    std::vector<std::string> expected;
    std::vector<std::string> gone;
};
// In the second case c is met first and stays, d is in no group, and b is skipped. The member a
// leaves as well, although it was not on the list at all. The last case meets no member, so
// nothing is checked for a, b and c.
const GroupCase kGroups[] = {
    // b is met first: it stays, a and c leave the scene and are skipped later.
    {"MemberMetFirstStays", "b a c d", {"b", "d"}, {"a", "c"}},
    {"OrderOfTheList", "c d b", {"c", "d"}, {"a", "b"}},
    {"NoGroupMembers", "d e", {"d", "e"}, {}},
};
class GroupTest : public PlayFixture, public ::testing::WithParamInterface<GroupCase> {};
} // namespace

TEST_P(GroupTest, OneMemberOfEachGroupStays) {
    const GroupCase& c = GetParam();
    Location loc;
    loc.items = {"a", "b", "c", "d", "e"};
    loc.logic = "firstElements=\"" + Refs(c.first) + "\"";
    // The second group names objects that the scene does not have; it must not disturb the first.
    loc.logicChildren = "<exclusiveGroup><item>a,b,c</item><item>x,y</item></exclusiveGroup>";
    // Five are asked for, more than the lists hold, so what is missing from the result was removed
    // by the group and not by the count.
    loc.level = R"(itemScore="100" items_to_find="5")";
    auto& logic = Play(loc);
    EXPECT_EQ(Chosen(logic), c.expected);
    // The losers are switched off, not destroyed, so they can still be looked up by name.
    for (auto& name : c.gone)
        EXPECT_FALSE(Item(name)->activeSelf()) << name;
    for (auto& name : c.expected)
        EXPECT_TRUE(Item(name)->activeSelf()) << name;
    // Membership comes from the group's list, so a still belongs to it after leaving the scene.
    EXPECT_TRUE(logic.IsInGroup(Item("a")));
    EXPECT_FALSE(logic.IsInGroup(Item("d")));
    // The whole group comes back in its written order, with the object asked about included.
    EXPECT_EQ(logic.GetGroup(Item("b")), (std::vector<std::string>{"a", "b", "c"}));
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupTest, ::testing::ValuesIn(kGroups),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayFixture, ObjectsOutOfPlayLeaveTheSceneWhenNotDrawnInactive) {
    Location loc;
    loc.items = {"a", "b", "c", "d"};
    // c and d may be played in general but are not on the first-play list, so they exist in the
    // scene without being chosen.
    loc.logic = "allActiveItems=\"" + Refs("a b c d") + "\" firstElements=\"" + Refs("a b") + "\"";
    loc.level = R"(itemScore="100" items_to_find="2" drawInactive="false")";
    auto& logic = Play(loc);
    EXPECT_FALSE(logic.drawInactive);
    EXPECT_EQ(Chosen(logic), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Item("a")->activeSelf());
    // Out of play means switched off here; the lookup still finds the object.
    EXPECT_FALSE(Item("c")->activeSelf());
    EXPECT_FALSE(Item("d")->activeSelf());
}

} // namespace play_test

// The inventory: additions fill its slots, a press on the strip picks the nearest item (and is
// refused while the list still has objects to find), its clock, the completion check of the
// board and the standard ending.
#include "inventory_fixture.h"

#include "engine/graphics/text.h"
#include "harness/engine_harness.h"
#include "play/game_logic_find.h"
#include "progress/end_screen_service.h"
#include "rules/gp_condition.h"

#include <pugixml.hpp>

namespace objects_test {

namespace {

struct StandInEndScreen : game::EndScreenService {
    int dialogs = 0;
    void DialogTrue() override { ++dialogs; }
    bool IsEndDialogOpen() const override { return dialogs > 0; }
    void CancelEndscreen() override {}
};

// A slot is switched on when an item goes into it. The indices come out in rising order, so
// comparing the whole list also shows that no other slot is on.
std::vector<int> ShownSlots() {
    std::vector<int> shown;
    for (int i = 0; i < InventoryFixture::slotCount; ++i)
        if (InventoryFixture::Slot(i)->activeSelf()) shown.push_back(i);
    return shown;
}

Cellar TwoPlaces() {
    Cellar cellar;
    // Each place names the key it waits for and then the keys it accepts. Both accept red and
    // blue, so a key can lie on the wrong place and leave the board full but not complete.
    cellar.places = {{"left", 300, 300, "red", "red blue"}, {"right", 600, 300, "blue", "red blue"}};
    return cellar;
}

} // namespace

TEST_F(InventoryFixture, AdditionsFillTheSlotsInOrderFromWhereTheLastOneWent) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> additions; // identity, index
        std::vector<int> shown;
        std::vector<bool> accepted;
    };
    // An index of -1 means the slot after the last one used: after an explicit 5 the next item
    // goes to 6. After 7, the last slot, the next would be 8, so it is refused, and so is an
    // explicit 12.
    const Case cases[] = {
        {"three in a row", {{"a", -1}, {"b", -1}, {"c", -1}}, {0, 1, 2}, {true, true, true}},
        {"an explicit index moves on from there", {{"a", 5}, {"b", -1}}, {5, 6}, {true, true}},
        {"the same identity twice takes two slots", {{"a", -1}, {"a", -1}}, {0, 1}, {true, true}},
        {"beyond the last slot nothing changes", {{"a", 7}, {"b", -1}, {"c", 12}}, {7}, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened anew for each row, because the place for the next item would otherwise carry over
        // from the row before.
        game::InventoryCatcher& inventory = Open(TwoPlaces());
        std::vector<bool> accepted;
        for (const auto& [id, index] : c.additions)
            accepted.push_back(inventory.AddItemToRepository(id, index));
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(ShownSlots(), c.shown);
        const int first = c.shown.front();
        // The item is the slot's first child. It carries its identity as its name and the slot's
        // number in its KeyTransform, so in the second row slot 5 holds an item named a with index
        // 5.
        EXPECT_EQ(Slot(first)->GetChild(0)->name(), c.additions.front().first)
            << "the item takes its identity";
        EXPECT_EQ(Slot(first)->GetChild(0)->GetComponent<game::KeyTransform>()->index, first);
    }
}

TEST_F(InventoryFixture, AFoundObjectWithAnIdentityGoesIntoTheInventoryShownAgain) {
    game::InventoryCatcher& inventory = Open(TwoPlaces());
    // Switched off by hand, so that the addition has to bring the strip back.
    inventory.gameObject()->SetActive(false);
    EXPECT_FALSE(inventory.IsInventoryActive());
    ASSERT_TRUE(inventory.AddToInventory("red"));
    EXPECT_TRUE(inventory.gameObject()->activeSelf()) << "the strip is switched on for the item";
    EXPECT_TRUE(inventory.IsInventoryActive());
    EXPECT_TRUE(inventory.IsObjectInRepo("red"));
    EXPECT_FALSE(inventory.IsObjectInRepo("blue"));
}

TEST_F(InventoryFixture, APressWhileObjectsAreLeftToFindMovesNothing) {
    Cellar cellar = TwoPlaces();
    // Adds a find game to the scene. Its list is what holds the press back; in a scene without one
    // the strip can be used at once.
    cellar.findGame = true;
    game::InventoryCatcher& inventory = Open(cellar);
    ASSERT_NE(game::GameLogicFind::Instance.Get(), nullptr);
    inventory.AddItemToRepository("red", -1);
    h.Step();
    inventory.PickAt({50, 50});
    EXPECT_TRUE(h.log().Contains("REPO_CATCHER : there are more items to collect"));
    EXPECT_FALSE(inventory.movingObj);
    EXPECT_FALSE(Key("red")->checkPress);
    // Only this flag changes before the same press is made at the same point, so the refusal can
    // have come from nothing but the unfinished list.
    game::GameLogicFind::Instance->isNullItems = true;
    inventory.PickAt({50, 50});
    EXPECT_EQ(inventory.movingObj.Get(), Key("red")->gameObject()) << "with the list done the press picks";
    EXPECT_TRUE(Key("red")->checkPress);
}

TEST_F(InventoryFixture, APressPicksTheNearestItemInThePanel) {
    struct Case {
        const char* what;
        std::vector<int> slots; // where the items go
        float x;                // the press, 50 units up the strip
        std::string picked;     // empty: none
    };
    const Case cases[] = {
        {"the nearer of two", {0, 1}, 140, "item1"},
        {"equal distances (slot 1 laid over slot 0): the earlier in the list", {0, 1}, 30, "item0"},
        {"a centre on the panel's right edge is inside", {7}, 790, "item7"},
        {"no item in the strip", {}, 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::InventoryCatcher& inventory = Open(TwoPlaces());
        // The rows that need a special layout are known by their own data, the slot list {7} or a
        // press at 30. A new row with either value would get that layout too.
        if (c.slots == std::vector<int>{7}) {
            // Push the last slot so that its centre lies on the strip's edge (x = 800).
            Slot(7)->rectTransform()->anchoredPosition = {750, 0};
        } else if (c.x == 30) {
            // Both items at one spot: exactly the same distance from any press.
            Slot(1)->rectTransform()->anchoredPosition = {0, 0};
        }
        for (int slot : c.slots)
            inventory.AddItemToRepository("item" + std::to_string(slot), slot);
        // A frame passes between laying out the items and the press.
        h.Step();
        inventory.PickAt({c.x, 50});
        if (c.picked.empty()) {
            EXPECT_FALSE(inventory.movingObj);
            EXPECT_TRUE(h.log().Contains("REPO_CATCHER : no items to move"));
            continue;
        }
        ASSERT_TRUE(inventory.movingObj);
        EXPECT_EQ(inventory.movingObj->name(), c.picked);
        // The item is let go and given a second, so that none is held when the next row opens its
        // scene.
        inventory.Release();
        h.StepSeconds(1);
    }
}

TEST(InventoryClock, ShowsMinutesAndRoundedSecondsAndDropsTheExcessAtTheMinute) {
    struct Case {
        std::vector<float> frames; // frame times added one after another
        std::string shown;
    };
    // The minute turns on the exact sum, and rounding is done only for the text. 59.6 is below 60,
    // so the minute stays and the seconds read 60. 59.5 + 1 = 60.5 turns the minute and starts the
    // seconds again at 0, not at 0.5. Seven frames of 60 make seven minutes, and the last 5 are
    // seconds.
    const Case cases[] = {
        {{59.6f}, "00:60"},
        {{30, 30}, "01:00"},
        {{59.5f, 1}, "01:00"}, // the half second past the minute is dropped
        {{60, 60, 60, 60, 60, 60, 60, 5}, "07:05"},
        {{0.4f}, "00:00"},
    };
    for (const Case& c : cases) {
        // A new harness and a new object for each row, so that the clock starts from zero.
        testing_support::EngineHarness h;
        auto* object = engine::GameObject::Create("Repo");
        auto* inventory = object->AddComponent<game::InventoryCatcher>();
        // The clock is advanced directly with chosen frame times, so no engine frames add to the
        // sum.
        for (float dt : c.frames)
            inventory->AdvanceClock(dt);
        EXPECT_EQ(game::InventoryCatcher::ClockText(inventory->min, inventory->sec), c.shown) << c.shown;
    }
}

TEST_F(InventoryFixture, TheBoardIsCompleteOnlyWithEveryPlaceHoldingAKeyItWaitsFor) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> drops; // key, place
        bool complete;
    };
    const Case cases[] = {
        {"nothing placed", {}, false},
        {"one of two", {{"red", "left"}}, false},
        {"an accepted key it does not wait for", {{"blue", "left"}, {"red", "right"}}, false},
        {"both right", {{"red", "left"}, {"blue", "right"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandInEndScreen end;
        game::InventoryCatcher& inventory = Open(TwoPlaces());
        // Declared after end and therefore destroyed before it, so the pointer it was given stays
        // valid as long as it lives.
        testing_support::ScopedService<game::EndScreenService> bound(&end);
        inventory.AddItemToRepository("red", -1);
        inventory.AddItemToRepository("blue", -1);
        h.Step();
        for (const auto& [key, place] : c.drops)
            Drop(key, Centre(place), place);
        // In the third row both places are full, but blue lies where red is awaited and red where
        // blue is, so a full board alone is not enough.
        EXPECT_EQ(inventory.BoardComplete(), c.complete);
        EXPECT_EQ(inventory.endGame, c.complete) << "the standard ending begins on the full board";
        // endGame is set as soon as the last key lies right, while the dialog follows later,
        // within these 2.5 seconds. For the other rows the same wait shows that no dialog comes.
        h.StepSeconds(2.5);
        EXPECT_EQ(end.dialogs, c.complete ? 1 : 0);
    }
}

TEST_F(InventoryFixture, AFullHashedBoardWithoutARuleEndsTheStandardWayAndLocksItsKeys) {
    StandInEndScreen end;
    Cellar cellar = TwoPlaces();
    // On a hashed board the full board raises an event that a rule may answer. No rule is given
    // here, so the standard ending has to follow.
    cellar.hashed = true;
    game::InventoryCatcher& inventory = Open(cellar);
    testing_support::ScopedService<game::EndScreenService> bound(&end);
    inventory.AddItemToRepository("red", -1);
    inventory.AddItemToRepository("blue", -1);
    h.Step();
    Drop("red", Centre("left"), "left");
    Drop("blue", Centre("right"), "right");
    EXPECT_FALSE(Key("red")->isTargetable);
    EXPECT_FALSE(Key("blue")->isTargetable);
    // The lock is also tried in use: a drag begun on a locked key must not register as a press.
    Key("red")->BeginKeyDrag();
    EXPECT_FALSE(Key("red")->checkPress) << "a locked key cannot be picked up";
    h.StepSeconds(2.5);
    EXPECT_EQ(end.dialogs, 1);
}

TEST_F(InventoryFixture, ARuleForTheHashedBoardTakesTheEndingOver) {
    StandInEndScreen end;
    Cellar cellar = TwoPlaces();
    cellar.hashed = true;
    // The rule answers the event of the full hashed board. Its cancelstd="yes" holds the standard
    // ending back, and the flag it sets shows that its action ran.
    cellar.rules =
        R"(<rule event="didLastHashPutOnPlace" scene="" cancelstd="yes"><action type="setflag" actor="board_done"/></rule>)";
    game::InventoryCatcher& inventory = Open(cellar);
    testing_support::ScopedService<game::EndScreenService> bound(&end);
    inventory.AddItemToRepository("red", -1);
    inventory.AddItemToRepository("blue", -1);
    h.Step();
    Drop("red", Centre("left"), "left");
    Drop("blue", Centre("right"), "right");
    // The same time in which the test before this one sees its dialog, so a count of 0 means that
    // the standard ending was held back, not that it is still to come.
    h.StepSeconds(2.5);
    EXPECT_TRUE(Flag("board_done"));
    EXPECT_FALSE(inventory.endGame);
    EXPECT_EQ(end.dialogs, 0);
}

TEST_F(InventoryFixture, WithoutAClockTheScoreOfTheEndIsWhatWasCollected) {
    struct Case {
        bool clock;
        int before;
        float seconds;
        int after;
    };
    // With a clock and no score yet, the 5 seconds played become the score. A score already
    // collected, 300, is kept and the time is not added. Without a clock 0 stays 0.
    const Case cases[] = {{false, 0, 5, 0}, {true, 0, 5, 5}, {true, 300, 5, 300}};
    for (const Case& c : cases) {
        StandInEndScreen end;
        Cellar cellar = TwoPlaces();
        cellar.clock = c.clock;
        game::InventoryCatcher& inventory = Open(cellar);
        testing_support::ScopedService<game::EndScreenService> bound(&end);
        game::AppController::Instance->SetScoreValue(c.before);
        inventory.AddToInventory("red");
        h.StepSeconds(c.seconds);
        // Called directly, this opens the dialog at once, so no further time is stepped before the
        // count is read.
        inventory.SetScoreAndEndGame();
        EXPECT_EQ(game::AppController::Instance->ScoreValue(), c.after) << c.clock << " " << c.before;
        EXPECT_EQ(end.dialogs, 1);
    }
}

TEST_F(InventoryFixture, InventoryConditionsAnswerFromTheBoard) {
    game::InventoryCatcher& inventory = Open(TwoPlaces());
    inventory.AddItemToRepository("red", -1);
    inventory.AddItemToRepository("blue", -1);
    h.Step();
    // From here red lies on its place and blue is still in the strip, which is the state the rows
    // below ask about.
    Drop("red", Centre("left"), "left");
    struct Case {
        const char* xml;
        bool answer;
    };
    // An item counts as in the strip or on a place, not both, so red is no longer in the
    // repository after its drop. The collected condition holds although only one of the two places
    // is filled, so it does not ask for a complete board, and inverse="yes" turns its answer
    // round.
    const Case cases[] = {
        {R"(<condition type="objInSlot" p1="red" p2="left"/>)", true},
        {R"(<condition type="objInSlot" p1="blue" p2="left"/>)", false},
        {R"(<condition type="objInSlot" p1="red" p2="right"/>)", false},
        {R"(<condition type="objInRepo" p1="blue"/>)", true},
        {R"(<condition type="objInRepo" p1="red"/>)", false},
        {R"(<condition type="collected"/>)", true},
        {R"(<condition type="collected" inverse="yes"/>)", false},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml));
        EXPECT_EQ(game::GPCondition(doc.first_child()).Check(), c.answer) << c.xml;
    }
}

TEST_F(InventoryFixture, TheRulesPutObjectsIntoTheInventory) {
    Cellar cellar = TwoPlaces();
    cellar.rules =
        R"(<rule event="tapped" item="dust" scene="" cancelstd="yes"><action type="torepo" actor="red"/><action type="torepo"/></rule>)";
    game::InventoryCatcher& inventory = Open(cellar);
    auto* rules = game::GamePlayManager::Instance.Get();
    ASSERT_NE(rules, nullptr);
    // Raised by hand in the name of dust, the object the rule waits for. The second action names
    // no actor, so it has to take the object from this event.
    rules->RiseEvent(game::Rule::EventType::ET_tapped, "Cellar", "dust");
    h.Step(3);
    // The actions run in their written order: red goes to slot 0 and dust to slot 1.
    EXPECT_EQ(ShownSlots(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(inventory.IsObjectInRepo("red"));
    EXPECT_TRUE(inventory.IsObjectInRepo("dust"))
        << "without an actor the object that raised the rule goes in";
}

} // namespace objects_test

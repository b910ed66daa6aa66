// Keys dropped on places: which place takes a dropped key (the one under the pointer, the
// nearest within a tenth of the scene picture's height, a waiting one before others), when a
// key goes home, which rule events a drop raises, the hashed board's snap and the flight.
#include "inventory_fixture.h"

namespace objects_test {

namespace {

// Three places in a row 120 pixels apart; the scene picture is 500 high, so a key within 50
// pixels of a place is near it.
Cellar Row() {
    // Each place reaches 50 pixels and neighbours lie 120 apart, so no point is near two places at
    // once. Places a and b both accept red and blue but wait for different keys, which separates
    // accepting from waiting.
    Cellar cellar;
    cellar.places = {{"a", 300, 300, "red", "red blue"},
                     {"b", 420, 300, "blue", "red blue"},
                     {"c", 540, 300, "gold", "gold"}};
    // Every unplug sets a flag named after the place.
    for (const char* place : {"a", "b", "c"})
        cellar.rules += std::string("<rule event=\"didUnplugFromSlot\" item=\"") + place +
                        "\" scene=\"\"><action type=\"setflag\" actor=\"unplug_" + place + "\"/></rule>\n";
    return cellar;
}

} // namespace

TEST_F(InventoryFixture, AReleasedKeyGoesWhereTheBoardTakesIt) {
    struct Case {
        const char* what;
        std::string key;
        engine::Vector2 at; // where it is let go
        std::string over;   // the place under the pointer
        std::string lies;   // where it ends: a place, or "" for home
    };
    // Distance decides where the place under the pointer does not: 440 is 20 from b at 420, and
    // 530 is 10 from c at 540 but 110 from b. In the last case 410 is 10 from b, which waits for
    // blue, yet the pointer is over a and a wins.
    const Case cases[] = {
        {"onto the place under the pointer that accepts it", "red", {300, 300}, "a", "a"},
        {"a place that does not accept it sends it home", "red", {540, 300}, "c", ""},
        {"near a place that accepts but does not wait for it", "red", {440, 300}, "", "b"},
        {"far from every place, over none", "red", {300, 100}, "", ""},
        {"over one place and near one that accepts it while the other does not",
         "gold",
         {530, 300},
         "b",
         "c"},
        {"over a place that accepts it, near a waiting one: the place under the pointer",
         "blue",
         {410, 300},
         "a",
         "a"},
    };
    // Open loads the scene anew for each case, so the inventory reference must be taken inside the
    // loop, and the one key added lands in slot 0 again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::InventoryCatcher& inventory = Open(Row());
        inventory.AddItemToRepository(c.key, -1);
        h.Step();
        Drop(c.key, c.at, c.over);
        game::KeyTransform* key = Key(c.key);
        if (c.lies.empty()) {
            EXPECT_EQ(key->gameObject()->parent(), Slot(0)) << "home in its slot";
            EXPECT_TRUE(Slot(0)->activeSelf());
            EXPECT_EQ(key->myCurrentPlace.Get(), nullptr);
        } else {
            // The link is kept on both sides: the key hangs under the place in the hierarchy and
            // the place holds the key in keyAtThePlace. Both must change together.
            EXPECT_EQ(key->gameObject()->parent(), PlaceObject(c.lies));
            EXPECT_EQ(PlaceOf(c.lies)->keyAtThePlace.Get(), key->gameObject());
            EXPECT_FALSE(Slot(0)->activeSelf()) << "its slot stays hidden while it is out";
        }
        EXPECT_TRUE(key->isTargetable);
    }
}

// Released at 320, the key is 20 pixels from first and 40 from second, so both lie within the 50
// pixel reach. Reordering the places list therefore changes which one gets the key.
TEST_F(InventoryFixture, TwoWaitingPlacesNearTheKeyTheLaterInTheListWins) {
    Cellar cellar;
    cellar.places = {{"first", 300, 300, "red", "red"}, {"second", 360, 300, "red", "red"}};
    game::InventoryCatcher& inventory = Open(cellar);
    inventory.AddItemToRepository("red", -1);
    h.Step();
    Drop("red", {320, 300}, "");
    EXPECT_EQ(Key("red")->gameObject()->parent(), PlaceObject("second"))
        << "the nearer place is first, but the later waiting one is chosen";
}

// A key that leaves a place follows other rules than one from the strip: the third case lets go 10
// pixels from b over nothing and the key goes home, where a key from the strip would settle on b.
// A refusal still raises the unplug.
TEST_F(InventoryFixture, LeavingAPlaceRaisesTheUnplugOnlyWhenTheDropIsTakenUp) {
    struct Case {
        const char* what;
        engine::Vector2 at;
        std::string over;
        std::string lies;
        bool unplugged;
    };
    const Case cases[] = {
        {"onto another place", {420, 300}, "b", "b", true},
        {"onto a place that refuses it", {540, 300}, "c", "", true},
        {"over no place, though near another: home without an event", {410, 300}, "", "", false},
        {"back onto its own place: home", {300, 300}, "a", "", false},
    };
    // The two cases that expect no flag follow two that set it, so they also depend on Open
    // bringing the rules back with unplug_a cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::InventoryCatcher& inventory = Open(Row());
        inventory.AddItemToRepository("red", -1);
        h.Step();
        Drop("red", Centre("a"), "a");
        // A failed ASSERT inside Drop leaves only Drop, so the parent is asserted here: without
        // red on a, the second drop would test nothing.
        ASSERT_EQ(Key("red")->gameObject()->parent(), PlaceObject("a"));
        Drop("red", c.at, c.over);
        EXPECT_EQ(Flag("unplug_a"), c.unplugged);
        EXPECT_EQ(PlaceOf("a")->keyAtThePlace.Get(), nullptr) << "the place it left is empty";
        engine::GameObject* home = Slot(0);
        EXPECT_EQ(Key("red")->gameObject()->parent(), c.lies.empty() ? home : PlaceObject(c.lies));
    }
}

TEST_F(InventoryFixture, AKeyDroppedWhereAnotherLiesSendsTheOtherHome) {
    game::InventoryCatcher& inventory = Open(Row());
    inventory.AddItemToRepository("red", -1);
    inventory.AddItemToRepository("blue", -1);
    h.Step();
    // Place a accepts blue while it waits for red, so blue can lie there first. When red lands,
    // blue returns to slot 1, which it got as the second item added, although red has left slot 0.
    Drop("blue", Centre("a"), "a");
    Drop("red", Centre("a"), "a");
    EXPECT_EQ(PlaceOf("a")->keyAtThePlace.Get(), Key("red")->gameObject());
    EXPECT_EQ(Key("red")->gameObject()->parent(), PlaceObject("a"));
    EXPECT_EQ(Key("blue")->gameObject()->parent(), Slot(1));
    EXPECT_EQ(Key("blue")->myCurrentPlace.Get(), nullptr);
}

TEST_F(InventoryFixture, ARuleAnsweringThePlacementSkipsTheCompletionCheck) {
    struct Case {
        const char* rule;
        bool ends;
    };
    // The board has a single place and red is what it waits for, so the drop completes it. Both
    // rules set plugged, which proves that the rule ran in both cases and that cancelstd makes the
    // difference to endGame.
    const Case cases[] = {
        {R"(<rule event="didPlugIntoSlot" item="a" scene="" cancelstd="yes"><action type="setflag" actor="plugged"/></rule>)",
         false},
        {R"(<rule event="didPlugIntoSlot" item="a" scene=""><action type="setflag" actor="plugged"/></rule>)",
         true},
    };
    for (const Case& c : cases) {
        Cellar cellar;
        cellar.places = {{"a", 300, 300, "red", "red"}};
        cellar.rules = c.rule;
        game::InventoryCatcher& inventory = Open(cellar);
        inventory.AddItemToRepository("red", -1);
        h.Step();
        Drop("red", Centre("a"), "a");
        EXPECT_TRUE(Flag("plugged")) << c.rule;
        EXPECT_EQ(inventory.endGame, c.ends) << c.rule;
    }
}

TEST_F(InventoryFixture, OnAHashedBoardEnteringAWaitingPlaceSnapsTheKeyThere) {
    Cellar cellar;
    cellar.places = {{"a", 300, 300, "red", ""}, {"b", 420, 300, "blue", "red blue"}};
    cellar.hashed = true;
    cellar.rules =
        R"(<rule event="didPutOnPlace" item="a" scene=""><action type="setflag" actor="put_a"/></rule>)";
    game::InventoryCatcher& inventory = Open(cellar);
    inventory.AddItemToRepository("red", -1);
    h.Step();
    game::KeyTransform* key = Key("red");
    key->BeginKeyDrag();
    engine::PointerEventData data;
    // Place b accepts red but waits for blue, so entering it shows that acceptance alone does not
    // snap a key; the drag goes on until a waiting place is entered.
    PlaceOf("b")->OnPointerEnter(data);
    EXPECT_TRUE(key->checkPress) << "b does not wait for it: no snap";
    PlaceOf("a")->OnPointerEnter(data);
    EXPECT_FALSE(key->checkPress) << "snapped: the coming release does nothing";
    key->EndKeyDrag();
    h.StepSeconds(1.5);
    EXPECT_EQ(key->gameObject()->parent(), PlaceObject("a")) << "the snap makes no acceptance test";
    EXPECT_TRUE(Flag("put_a"));
}

TEST_F(InventoryFixture, ALeaveWaitsForTheEndOfTheFrameAndAnEnterOnTheNextPlaceKeepsIt) {
    game::InventoryCatcher& inventory = Open(Row());
    inventory.AddItemToRepository("red", -1);
    h.Step();
    game::KeyTransform* key = Key("red");
    key->BeginKeyDrag();
    engine::PointerEventData data;
    PlaceOf("a")->OnPointerEnter(data);
    PlaceOf("a")->OnPointerExit(data);
    // The exit from a is still pending when b is entered. At the end of the frame it must not
    // clear mouseOverPosition, which by then names b, or a key dragged straight from one place to
    // the next would lose its target.
    PlaceOf("b")->OnPointerEnter(data);
    h.Step();
    EXPECT_EQ(key->mouseOverPosition.Get(), PlaceObject("b"));
    PlaceOf("b")->OnPointerExit(data);
    EXPECT_EQ(key->mouseOverPosition.Get(), PlaceObject("b")) << "not before the end of the frame";
    h.Step();
    EXPECT_EQ(key->mouseOverPosition.Get(), nullptr);
}

TEST_F(InventoryFixture, AFlightStartedDuringAnotherDoesNotMoveTheKey) {
    game::InventoryCatcher& inventory = Open(Row());
    inventory.AddItemToRepository("red", -1);
    h.Step();
    game::KeyTransform* key = Key("red");
    key->BeginKeyDrag();
    key->rectTransform()->SetPosition({100, 400});
    key->mouseOverPosition = PlaceObject("c");
    key->EndKeyDrag(); // refused by c: the flight home starts
    h.Step();
    ASSERT_FALSE(key->isTargetable) << "flying";
    const engine::Vector2 before = key->rectTransform()->position();
    // MoveToStart is started directly, with c as its target. Had it taken over, the key would end
    // under c; the changed y below shows that the first flight went on moving it.
    key->StartRoutine(key->MoveToStart({540, 300, 0}, PlaceObject("c")));
    h.StepSeconds(1.5);
    EXPECT_EQ(key->gameObject()->parent(), Slot(0)) << "the first flight ended at home";
    EXPECT_NE(key->rectTransform()->position().y, before.y);
    EXPECT_TRUE(key->isTargetable);
}

} // namespace objects_test

namespace objects_test {

TEST_F(InventoryFixture, AKeyKeepsItsSizeOnTheScreenWhenPickedUpAndCoversThePlaceItSettlesOn) {
    game::InventoryCatcher& inventory = Open(Row());
    inventory.AddItemToRepository("red", -1);
    h.Step();
    game::KeyTransform* key = Key("red");
    // The bounds are read before the drag because picking the key up takes it out of its slot. The
    // item spans 0.1 to 0.9 of a 100 unit slot, so it is 80 wide, and the place is 40: the size
    // must hold at pickup and change on settling.
    const engine::Rect inSlot = key->rectTransform()->WorldBounds();
    key->BeginKeyDrag();
    const engine::Rect dragged = key->rectTransform()->WorldBounds();
    EXPECT_NE(key->gameObject()->parent(), Slot(0)) << "out of the strip's grid";
    EXPECT_NEAR(dragged.width, inSlot.width, 0.01f);
    EXPECT_NEAR(dragged.height, inSlot.height, 0.01f);
    EXPECT_NEAR(dragged.center().x, inSlot.center().x, 0.01f);
    EXPECT_NEAR(dragged.center().y, inSlot.center().y, 0.01f);
    key->mouseOverPosition = PlaceObject("a");
    Release(*key, Centre("a"));
    const engine::Rect place = PlaceObject("a")->rectTransform()->WorldBounds();
    const engine::Rect settled = key->rectTransform()->WorldBounds();
    EXPECT_NEAR(settled.width, place.width, 0.01f);
    EXPECT_NEAR(settled.center().x, place.center().x, 0.01f);
}

} // namespace objects_test

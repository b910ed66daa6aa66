// The hint once nothing is left to find in a location with an inventory: a free place and the
// key it waits for, else a key lying on a place that does not wait for it.
#include "hints/place_key_hint.h"
#include "objects/inventory_fixture.h"

namespace objects_test {

namespace {

// Feeds a table of inventory states to PlaceKeyHint::Choose and compares what it picks, without
// pressing a button or drawing a ring. Board gives three places waiting for red, blue and gold,
// each accepting all three keys so that wrong drops are possible. Every case opens a board, adds
// keys, drops some, may make a place passive, and only then asks for the choice.
Cellar Board() {
    Cellar cellar;
    cellar.places = {{"a", 300, 300, "red", "red blue gold"},
                     {"b", 420, 300, "blue", "red blue gold"},
                     {"c", 540, 300, "gold", "red blue gold"}};
    return cellar;
}

// Null becomes "-", so the table can state that nothing was chosen in the same way as a name.
std::string NameOf(const engine::GameObject* object) {
    return object ? object->name() : "-";
}

} // namespace

TEST_F(InventoryFixture, ThePlaceAndKeyHintChoosesAFreePlaceAndItsKeyElseAWrongKey) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;                          // into the inventory, in order
        std::vector<std::pair<std::string, std::string>> drops; // key, place
        std::string passive;                                    // a place made passive
        bool anyPlace;
        // True with no place, item or wrong key is a valid outcome: when only blue is held and the
        // first free place waits for red, the hint counts as given.
        bool found;
        std::string place, item, wrongKey;
    };
    // In the wrong-key case red lies correctly on a, gold on b and blue on c. Gold is expected
    // although blue entered the inventory earlier, so the search follows the places and not the
    // keys.
    const Case cases[] = {
        {"the first free place and the item it waits for",
         {"blue", "red"},
         {},
         "",
         false,
         true,
         "a",
         "red",
         "-"},
        {"a free place whose key is not there: given, nothing ringed",
         {"blue"},
         {},
         "",
         false,
         true,
         "-",
         "-",
         "-"},
        {"a passive place is passed over", {"red", "blue"}, {}, "a", false, true, "b", "blue", "-"},
        {"the pairs game takes any place", {"red", "blue"}, {}, "a", true, true, "a", "red", "-"},
        {"no place free: the first wrong key goes home",
         {"red", "blue", "gold"},
         {{"red", "a"}, {"gold", "b"}, {"blue", "c"}},
         "",
         false,
         true,
         "-",
         "-",
         "gold"},
        {"every place right: nothing",
         {"red", "blue", "gold"},
         {{"red", "a"}, {"blue", "b"}, {"gold", "c"}},
         "",
         false,
         false,
         "-",
         "-",
         "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::InventoryCatcher& inventory = Open(Board());
        for (const auto& key : c.keys)
            inventory.AddItemToRepository(key, -1);
        h.Step();
        for (const auto& [key, place] : c.drops)
            Drop(key, Centre(place), place);
        // The place turns passive after the drops, so the change bears on the choice alone.
        if (!c.passive.empty()) PlaceOf(c.passive)->type = game::GameSettings::ItemType::passive;
        const game::PlaceKeyHint::Choice choice = game::PlaceKeyHint::Choose(inventory, c.anyPlace);
        EXPECT_EQ(choice.found, c.found);
        EXPECT_EQ(NameOf(choice.place), c.place);
        EXPECT_EQ(NameOf(choice.item), c.item);
        // The wrong key is a component, unlike the other two results, so it is tested for null
        // before its object is asked for.
        EXPECT_EQ(NameOf(choice.wrongKey ? choice.wrongKey->gameObject() : nullptr), c.wrongKey);
    }
}

} // namespace objects_test

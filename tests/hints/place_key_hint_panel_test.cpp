// The plain hint in a location with an inventory once nothing listed is left: the free place
// and the key it waits for are both ringed (the key's ring stretched over its slot), or a key
// lying on the wrong place is sent home.
#include "hints_fixture.h"

#include "engine/core/rect_transform.h"
#include "engine/graphics/image.h"
#include "objects/inventory_catcher.h"
#include "objects/key_transform.h"
#include "objects/place_keys_controller.h"

namespace {

using engine::GameObject;

// Checks the plain hint's second choice, used when no listed object is left: ringing a free place
// with its key, or sending a misplaced key home. AddBoard builds an inventory strip and two places
// by hand, and it has to run after PlayWith because it hangs them on objects of the loaded scene.
// Each test then takes a, b and c out of play, fills the strip and presses the hint button.
// Results are read from the rings, which here are children of the ringed object, and from the key
// held by each place.
struct PlaceKeyHintTest : hints_test::HintsFixture {
    game::InventoryCatcher* inventory = nullptr;

    // A strip of two slots under the HUD and two places beside the objects.
    void AddBoard() {
        auto* strip = GameObject::Create("Strip", Find("GUIControls"));
        strip->AddComponent<engine::Image>();
        inventory = strip->AddComponent<game::InventoryCatcher>();
        for (int i = 0; i < 2; ++i) {
            auto* slot = GameObject::Create("S" + std::to_string(i), strip);
            slot->rectTransform()->anchoredPosition = {100.0f * static_cast<float>(i), 0};
            auto* item = GameObject::Create("Item", slot);
            item->AddComponent<engine::Image>();
            item->AddComponent<game::KeyTransform>();
            // Slots start switched off and empty; the tests fill them through AddItemToRepository
            // and afterwards find the items by key name.
            slot->SetActive(false);
            inventory->repoSlots.emplace_back(slot);
            inventory->repoItems.emplace_back(item);
        }
        for (const char* name : {"place_red", "place_blue"}) {
            auto* place = GameObject::Create(name, Art());
            place->AddComponent<engine::Image>();
            auto* controller = place->AddComponent<game::PlaceKeysController>();
            // The prefix "place_" has six characters, so "place_red" waits for "red" and
            // "place_blue" for "blue".
            controller->waitID = {std::string(name).substr(6)};
            // Both places accept both keys, otherwise a wrong key could not be left lying on a
            // place.
            controller->acceptID = {"red", "blue"};
            inventory->slots.emplace_back(place);
        }
    }
    static game::PlaceKeysController* Place(const char* name) {
        return Art()->FindChild(name)->GetComponent<game::PlaceKeysController>();
    }
    // Only direct children are searched, and null means the object has no ring.
    static GameObject* Ring(GameObject* object) {
        for (const auto& child : object->children())
            if (child->name() == "HintLasso") return child.get();
        return nullptr;
    }
};

TEST_F(PlaceKeyHintTest, AFreePlaceAndItsKeyAreRingedTheKeyOverItsSlot) {
    auto& logic = PlayWith({});
    AddBoard();
    for (const char* name : {"a", "b", "c"})
        logic.DeactivateItem(Item(name));
    // Blue goes in before red although place_red comes first in the slots, so the expected red
    // ring shows that the place decides the key, not the order of the inventory.
    inventory->AddItemToRepository("blue", -1);
    inventory->AddItemToRepository("red", -1);
    h.Step();
    Panel().HintButton();
    EXPECT_EQ(Panel().countHint, 1) << "a hint was given";
    GameObject* place = Art()->FindChild("place_red");
    GameObject* key = GameObject::Find("red");
    ASSERT_NE(Ring(place), nullptr) << "the first free place is ringed";
    ASSERT_NE(Ring(key), nullptr) << "with the key it waits for";
    // Anchors from -0.2 to 1.2 span 1.4 times the slot's item, a fifth of its size beyond each
    // edge.
    EXPECT_EQ(Ring(key)->rectTransform()->anchorMin, (engine::Vector2{-0.2f, -0.2f}));
    EXPECT_EQ(Ring(key)->rectTransform()->anchorMax, (engine::Vector2{1.2f, 1.2f}));
    EXPECT_EQ(Ring(GameObject::Find("blue")), nullptr);
    h.StepSeconds(3.5);
    EXPECT_EQ(Ring(place), nullptr) << "the rings go after three seconds";
}

TEST_F(PlaceKeyHintTest, WithEveryPlaceTakenAWrongKeyIsSentHome) {
    auto& logic = PlayWith({});
    AddBoard();
    for (const char* name : {"a", "b", "c"})
        logic.DeactivateItem(Item(name));
    // Red takes the first slot and blue the second, which is why blue is expected back at
    // repoSlots[1] below.
    inventory->AddItemToRepository("red", -1);
    inventory->AddItemToRepository("blue", -1);
    h.Step();
    // The blue key on the red place, the red one on the blue place.
    auto* red = GameObject::Find("red")->GetComponent<game::KeyTransform>();
    auto* blue = GameObject::Find("blue")->GetComponent<game::KeyTransform>();
    for (auto [key, place] : {std::pair{blue, "place_red"}, std::pair{red, "place_blue"}}) {
        key->BeginKeyDrag();
        // The drop target is set by hand between the start and the end of the drag, in place of a
        // pointer hovering over it; EndKeyDrag needs it to know where the key lands.
        key->mouseOverPosition = Art()->FindChild(place);
        key->EndKeyDrag();
        // Time must pass so that one key has settled on its place before the next is dragged.
        h.StepSeconds(1.5);
    }
    ASSERT_EQ(Place("place_red")->keyAtThePlace.Get(), blue->gameObject());
    Panel().HintButton();
    EXPECT_EQ(Panel().countHint, 1);
    h.StepSeconds(1.5);
    // Both keys are wrong, and place_red stands first in the inventory's slots, so its blue key is
    // the one sent back.
    EXPECT_EQ(Place("place_red")->keyAtThePlace.Get(), nullptr) << "the first wrong key went home";
    EXPECT_EQ(blue->gameObject()->parent(), inventory->repoSlots[1].Get());
    EXPECT_EQ(Place("place_blue")->keyAtThePlace.Get(), red->gameObject()) << "one key a hint";
    EXPECT_EQ(Ring(Art()->FindChild("place_red")), nullptr) << "nothing is ringed";
}

} // namespace

// The demo's main menu with its shop: the Master's Chest bought through the local store opens
// every location's button on the town map, also after the game starts again; a cancelled or
// failed purchase opens nothing and says why.
#include "app/app_controller.h"
#include "engine/core/game_object.h"
#include "engine/graphics/text.h"
#include "engine/platform/platform_settings.h"
#include "engine/widgets/button.h"
#include "harness/engine_harness.h"
#include "progress/select_level.h"
#include "scripts/menu_buttons.h"
#include "services/shop_item_script.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// The tests enter the menu, buy through the shop's own widgets, enter the menu again and read the
// map's buttons. How the store answers is set by the PURCHASES platform setting, which has to be
// in place before the purchase.
struct MapPurchaseTest : ::testing::Test {
    testing_support::EngineHarness h{testing_support::DemoContent()};

    // The setting is static and outlives the harness. The second test leaves it at "fail", which
    // would make a later purchase fail, so it is put back after each test.
    void TearDown() override { engine::PlatformSettings::Set("PURCHASES", "grant"); }
    static GameObject* At(const std::string& path) { return game::MenuButtons::FindInScene(path); }
    void EnterMenu() {
        ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
        ASSERT_TRUE(h.LoadScene("MainMenu")) << h.Problems();
        h.StepSeconds(0.5);
    }
    // The button component is pressed directly, without a pointer event, so the test checks for
    // itself that the object is active. The second that follows gives the menu time to react.
    void Press(const std::string& path) {
        GameObject* object = At(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        object->GetComponent<engine::Button>()->Press();
        h.StepSeconds(1);
    }
    // The shop's row of the Master's Chest, bought with the menu's Shop button.
    void BuyTheChest() {
        // A failed ASSERT inside Press returns from Press alone; the wrapper ends this helper too,
        // so it does not search a shop that never opened.
        ASSERT_NO_FATAL_FAILURE(Press("MenuCanvas/MenuBar/ShopMenuButton"));
        // The row is found by its item ID, so its place among Item0 to Item5 does not matter, and
        // missing rows are passed over.
        for (int i = 0; i < 6; ++i) {
            GameObject* row = GameObject::Find("Shop/Panel/Rows/Item" + std::to_string(i));
            auto* script = row ? row->GetComponent<game::ShopItemScript>() : nullptr;
            if (script && script->ItemID == "IAP_GoldMaster") {
                script->OnClick();
                h.StepSeconds(1);
                return;
            }
        }
        FAIL() << "the shop has no row for the Master's Chest";
    }
    // The locations whose buttons are closed, in game-map order.
    static std::vector<std::string> Closed() {
        std::vector<std::string> closed;
        GameObject* levels = GameObject::Find("MapPanel/Map/SelectLevels");
        // A missing map must not look like a map with nothing closed. The placeholder gives a list
        // of one entry, which matches neither the empty list nor the nine closed buttons the tests
        // expect.
        if (!levels) return {"(no map)"};
        for (auto* button : levels->GetComponentsInChildren<game::SelectLevel>(true))
            if (button->levelIsClosed) closed.push_back(button->LocationName());
        return closed;
    }
    static std::string DialogInfo() {
        GameObject* info = GameObject::Find("DialogCanvas/Dialog/Panel/Info");
        auto* text = info ? info->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "(no dialog)";
    }
};

TEST_F(MapPurchaseTest, TheChestOpensEveryButtonAndARestartKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(EnterMenu());
    // Ten locations less the open Workshop leave nine.
    EXPECT_EQ(Closed().size(), 9u) << "a new player has only the Workshop";
    ASSERT_NO_FATAL_FAILURE(BuyTheChest());
    EXPECT_EQ(DialogInfo(), "(no dialog)");
    // The menu is loaded again before the buttons are read, so they are judged as a freshly built
    // map shows them.
    ASSERT_NO_FATAL_FAILURE(EnterMenu());
    EXPECT_EQ(Closed(), std::vector<std::string>{});

    h.Restart();
    ASSERT_NO_FATAL_FAILURE(EnterMenu());
    EXPECT_EQ(Closed(), std::vector<std::string>{}) << "what was bought is kept";
}

TEST_F(MapPurchaseTest, ACancelledOrFailedChestOpensNothingAndSaysSo) {
    // Both answers run against the same harness with no restart between them, so anything the
    // cancelled purchase opened would still be there in the "fail" round.
    for (const char* answer : {"cancel", "fail"}) {
        SCOPED_TRACE(answer);
        engine::PlatformSettings::Set("PURCHASES", answer);
        ASSERT_NO_FATAL_FAILURE(EnterMenu());
        ASSERT_NO_FATAL_FAILURE(BuyTheChest());
        EXPECT_NE(DialogInfo(), "(no dialog)") << "the player is told";
        ASSERT_NO_FATAL_FAILURE(EnterMenu());
        EXPECT_EQ(Closed().size(), 9u);
    }
}

} // namespace

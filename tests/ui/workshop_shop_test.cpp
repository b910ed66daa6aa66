// The demo's shop, as a player reaches it in the Workshop: the menu button, the drawer's Shop
// entry, rows filled from the demo's catalogue with its texts and icons, a purchase, a
// cancelled one told in the message dialog, and the close.
#include "app/debuger.h"
#include "app/kivo_player.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/platform/platform_settings.h"
#include "hints/game_buttons_panel.h"
#include "services/shop_item_script.h"
#include "services/shop_panel_manager.h"
#include "workshop_fixture.h"

namespace {

using engine::GameObject;

// Builds on the Workshop fixture for its phone-sized screen, cleared input and taps. This
// destructor runs before the base one, which then restores the screen and input.
struct WorkshopShopTest : ui_test::WorkshopFixture {
    // Overrides are set through a static call, so a "cancel" left behind would reach later tests.
    // Clearing them here also covers a test that an ASSERT ended early.
    ~WorkshopShopTest() override { engine::PlatformSettings::ClearOverrides(); }

    // Returns a pointer, so it cannot use ASSERT, which needs a void function. Problems are
    // reported with EXPECT or by returning null, and the caller must check the result before using
    // it.
    game::ShopPanelManager* OpenFromTheMenu() {
        EXPECT_TRUE(h.LoadScene("Workshop")) << h.Problems();
        for (int i = 0; i < 3; ++i)
            Frame();
        game::Debuger::EnableLog() = true;
        // Tap aims at the middle of the object's bounds at that moment, so the drawer gets half a
        // second to open before its Shop entry is tapped.
        Tap(Hud("MenuButton"));
        h.StepSeconds(0.5);
        Tap(Hud("PopupMenuPanel/Shop"));
        h.StepSeconds(0.5);
        GameObject* shop = GameObject::Find("GUIPanelCanvas")->FindChild("Shop");
        return shop ? shop->GetComponent<game::ShopPanelManager>() : nullptr;
    }
    static std::string Text(GameObject* o) { return o->GetComponent<engine::Text>()->text; }
};

TEST_F(WorkshopShopTest, TheDrawersShopEntryOpensTheShopWithTheDemosProducts) {
    game::ShopPanelManager* shop = OpenFromTheMenu();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_FALSE(game::GameButtonsPanel::Instance->drawerOpen) << "the drawer closes behind the shop";
    EXPECT_FALSE(h.log().Contains(engine::LogLevel::Error, "")) << h.Problems();
    // Listed in the order the rows must have. Each name serves twice: "Skip" gives the product id
    // "IAP_Skip" and the icon path "Images/IAPIcons/Skip".
    const char* icons[] = {"GoldMaster", "UnlockNoAds", "FastHint", "Skip", "PreviewHintPack", "PreviewHint"};
    // Must be an ASSERT, because the loop below indexes six rows.
    ASSERT_EQ(shop->shopItemsList.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(icons[i]);
        game::ShopItemScript& row = *shop->shopItemsList[static_cast<size_t>(i)];
        EXPECT_EQ(row.ItemID, std::string("IAP_") + icons[i]);
        EXPECT_FALSE(row.Name->text.empty());
        // A text still containing "iap_" would be the lookup key itself, shown because no
        // translation was found.
        EXPECT_EQ(row.Name->text.find("iap_"), std::string::npos) << "every key has its English text";
        EXPECT_EQ(row.Description->text.find("iap_"), std::string::npos);
        EXPECT_EQ(Text(row.Price.Get()).substr(0, 1), "$");
        ASSERT_TRUE(row.IconImage->sprite);
        EXPECT_EQ(row.IconImage->sprite->texturePath, std::string("Images/IAPIcons/") + icons[i]);
    }
}

TEST_F(WorkshopShopTest, ABoughtRowIsMarkedAndACancelledOneSaysSo) {
    game::ShopPanelManager* shop = OpenFromTheMenu();
    ASSERT_NE(shop, nullptr);
    // Index 2 is FastHint and index 3 below is Skip, in the row order the previous test checks.
    game::ShopItemScript& fast = *shop->shopItemsList[2];
    Tap(fast.gameObject());
    EXPECT_TRUE(game::KivoPlayer::Current()->GetFeature("FastHint"));
    // Once the product is owned, the mark takes the place of the price, so exactly one of the two
    // is active.
    EXPECT_TRUE(fast.PurchasedMark->activeSelf());
    EXPECT_EQ(Text(fast.PurchasedMark.Get()), "Owned");
    EXPECT_FALSE(fast.Price->activeSelf());

    // Set only after the first purchase, so that one goes through and just the next is cancelled.
    engine::PlatformSettings::Set("PURCHASES", "cancel");
    Tap(shop->shopItemsList[3]->gameObject());
    EXPECT_FALSE(game::KivoPlayer::Current()->GetFeature("Skip"));
    GameObject* dialog = GameObject::Find("GUIPanelCanvas/DialogCanvas/Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Text(dialog->FindChild("Panel/Title")), "Purchase cancelled");
    Tap(dialog->FindChild("Panel/OK"));
    // Tap has already stepped two frames, one for the press and one for the release, and by then
    // the dialog can no longer be found.
    EXPECT_EQ(GameObject::Find("GUIPanelCanvas/DialogCanvas/Dialog"), nullptr);

    Tap(shop->ButtonClose.Get());
    // Closing takes closeSeconds; the extra 0.1 carries the check past its end. The shop is hidden
    // and not destroyed, so its pointer can still be read.
    h.StepSeconds(game::ShopPanelManager::closeSeconds + 0.1);
    EXPECT_FALSE(shop->gameObject()->activeSelf());
}

} // namespace

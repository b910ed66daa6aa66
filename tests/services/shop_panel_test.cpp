// The shop: its rows from the configured products, the owned marks, buying through the local
// store (granted, cancelled, failed, no internet), restoring, and closing.
#include "shop_fixture.h"

#include "app/kivo_player.h"
#include "app/kivo_purchasing.h"
#include "app/shop_dialog.h"
#include "app/tags_manager.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/local_purchase_service.h"
#include "engine/widgets/button.h"

#include <functional>

using engine::GameObject;
using engine::PlatformSettings;
using engine::PlayerPrefs;
using game::KivoPlayer;
using game::KivoPurchasing;
using game::ShopPanelManager;

namespace {

// Each test is itself a game, so its body can call Open() or RowScript() directly. Tests with
// several cases build a further ShopGame for each case.
struct ShopPanelTest : ::testing::Test, services_test::ShopGame {
    KivoPlayer& Player() { return *KivoPlayer::Current(); }
    // Looks at the object's own flag, not at its parents, so a row can count as shown inside a
    // closed shop. A missing object counts as not shown.
    bool Shown(const std::string& path) {
        GameObject* o = At(path);
        return o && o->activeSelf();
    }
    bool Interactable(int row) {
        return At("Shop/Row" + std::to_string(row))->GetComponent<engine::Button>()->interactable;
    }
};

// Covers the whole way from catalogue to row: order, translation, price, and the starting state in
// which the price is visible and the owned mark is not.
TEST_F(ShopPanelTest, TheFirstOpeningFillsOneRowPerProductInOrder) {
    ShopPanelManager& shop = Open();
    EXPECT_TRUE(shop.gameObject()->activeSelf());
    EXPECT_TRUE(shop.wasOpenedBefore);
    EXPECT_FALSE(Shown("Shop/Indicator"));
    struct Expected {
        const char* id;
        const char* name;
        const char* description;
        const char* price;
    };
    const Expected rows[] = {
        {"IAP_GoldMaster", "Master's Chest", "Everything", "$9.99"},
        {"IAP_FastHint", "Quick Hints", "Plain words", "$1.99"},
        {"IAP_PreviewHintPack", "Ten looks", "Ten more looks", "$0.99"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].id);
        game::ShopItemScript& row = RowScript(i);
        EXPECT_EQ(row.ItemID, rows[i].id);
        EXPECT_EQ(row.Name->text, rows[i].name);
        EXPECT_EQ(row.Description->text, rows[i].description);
        EXPECT_EQ(row.Price->GetComponent<engine::Text>()->text, rows[i].price);
        EXPECT_FALSE(row.IsPurchased);
        EXPECT_TRUE(row.Price->activeSelf());
        EXPECT_FALSE(row.PurchasedMark->activeSelf());
        // The log line carries the title as configured, before translation: row 0 logs "iap_gold"
        // although it shows "Master's Chest". Row 2 logs "Ten looks" because its title is plain
        // words.
        EXPECT_TRUE(Logged(std::string("Start setup item ") + (i == 2   ? "Ten looks"
                                                               : i == 0 ? "iap_gold"
                                                                        : "iap_fast")));
    }
    // The fourth row has no product: it keeps what the scene gave it.
    EXPECT_FALSE(Shown("Shop/Row3"));
    EXPECT_EQ(RowScript(3).ItemID, "");
    EXPECT_EQ(RowScript(3).Name->text, "editor");
    // No store on this platform asks for a restore button.
    EXPECT_FALSE(Shown("Shop/Restore"));
}

TEST_F(ShopPanelTest, RowsAreBuiltOnceEvenWhenTheProductsChange) {
    ShopPanelManager& shop = Open();
    game::AppController::Instance->GetKivoPurchasing()->configuredIapsList[0].Price = "$1";
    shop.OpenShopDialog();
    EXPECT_EQ(RowScript(0).Price->GetComponent<engine::Text>()->text, "$9.99");
}

// Three separate sources can mark a row as owned: a stored feature, a stored count, and the stored
// configuration of the product. Each case expects exactly one marked row.
TEST_F(ShopPanelTest, OwnedMarks) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        int row;
        const char* line;
    };
    // The count of 1005 lies above the 999 that the gold master gives, so the pack is treated as
    // owned for good even though it is a consumable.
    const Case cases[] = {
        {"fast hints owned though the store says not", [] { PlayerPrefs::SetInt("FastHint", 1); }, 1,
         "ShopResiser : FastHint is already enabeled"},
        {"a pack while the count is past unlimited", [] { PlayerPrefs::SetInt("PreviewHint", 1005); }, 2,
         "ShopResiser : PreviewHint is already enabeled forever"},
        {"the gold master's stored configuration says owned",
         [] {
             PlayerPrefs::SetString(
                 KivoPurchasing::IapId_GoldMaster,
                 game::KivoProduct{"IAP_GoldMaster", "iap_gold", "", "$9.99", true, true}.ToJSON());
         },
         0, "ShopResiser : marked as purchased: IAP_GoldMaster"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case keeps the stored values of one case out of the next; otherwise
        // the row marked earlier would break the check that only one row is marked.
        services_test::ShopGame fresh;
        ASSERT_TRUE(fresh.h.LoadScene("PreMenu"));
        // The values are stored once the new game exists and before its first frame. Start()
        // leaves no gap at this point, so its steps are repeated here by hand.
        c.setup();
        fresh.h.Step();
        game::Debuger::EnableLog() = true;
        ASSERT_TRUE(fresh.h.LoadScene("Kitchen"));
        fresh.h.Step();
        // At() is static and searches the current scene, so this finds the shop of the new game
        // and not one of the fixture's own.
        auto* shop = At("Shop")->GetComponent<ShopPanelManager>();
        shop->OpenShopDialog();
        // Price and mark exclude each other. For a case with row 1, that row shows its mark and
        // hides its price, while rows 0 and 2 do the opposite.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fresh.RowScript(i).IsPurchased, i == c.row) << "row " << i;
            EXPECT_EQ(fresh.RowScript(i).PurchasedMark->activeSelf(), i == c.row) << "row " << i;
            EXPECT_EQ(fresh.RowScript(i).Price->activeSelf(), i != c.row) << "row " << i;
        }
        EXPECT_TRUE(fresh.Logged(c.line));
    }
}

// Buys a non-consumable and then a pack under each answer of the local store. The checks follow
// the taps without a frame between them, so the answer must have been handled by the time OnClick
// returns.
TEST_F(ShopPanelTest, WhatTheLocalStoreAnswers) {
    struct Case {
        const char* setting;
        const char* title;
        const char* text;
        bool granted;
    };
    // Only a refusal brings up a dialog. The title of the failed case comes from the general
    // "alert_error" text, while a cancelled purchase has a title of its own.
    const Case cases[] = {
        {"grant", "(no dialog)", "(no dialog)", true},
        {"cancel", "Purchase cancelled", "Nothing has changed.", false},
        {"fail", "Something went wrong", "The store failed.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        services_test::ShopGame fresh;
        // Must follow the construction of the game, because the constructor clears overrides, and
        // come before the shop is used.
        PlatformSettings::Set("PURCHASES", c.setting);
        fresh.Open();
        // Taken before the taps, so the test does not depend on how many previews a new player
        // starts with. A granted pack adds 10 to it; a refused one adds nothing.
        const int previews = KivoPlayer::Current()->FeaturePreviewHint();
        fresh.RowScript(1).OnClick();
        fresh.RowScript(2).OnClick();
        EXPECT_EQ(KivoPlayer::Current()->GetFeature("FastHint"), c.granted);
        EXPECT_EQ(KivoPlayer::Current()->FeaturePreviewHint(), previews + (c.granted ? 10 : 0));
        EXPECT_EQ(fresh.RowScript(1).IsPurchased, c.granted) << "a bought non-consumable is marked";
        EXPECT_FALSE(fresh.RowScript(2).IsPurchased) << "a pack can be bought again";
        EXPECT_EQ(fresh.DialogText("Title"), c.title);
        EXPECT_EQ(fresh.DialogText("Info"), c.text);
        // The store has answered: the rows take taps again and the indicator is gone.
        EXPECT_TRUE(At("Shop/Row2")->GetComponent<engine::Button>()->interactable);
        EXPECT_FALSE(At("Shop/Indicator")->activeSelf());
        EXPECT_TRUE(fresh.Logged("ShopResiser : ShopItemClick - IAP_FastHint"));
        // The store's record of owned products exists only after a granted purchase; a cancelled
        // or failed one leaves no trace in the preferences.
        EXPECT_EQ(PlayerPrefs::HasKey(engine::LocalPurchaseService::ownedKey), c.granted);
    }
}

// The missing connection is noticed on the tap, before the purchasing code is reached, so its
// BuyItem line must be absent from the log.
TEST_F(ShopPanelTest, WithoutInternetNothingIsAskedAndThePlayerIsTold) {
    PlatformSettings::Set("INTERNET", "none");
    Open();
    RowScript(0).OnClick();
    EXPECT_TRUE(Logged("ShopResiser : Network Not Reachable"));
    EXPECT_FALSE(Logged("KivoPurchasing : BuyItem"));
    // The tapped row is the gold master, and buying that grants FastHint among other features, so
    // this shows that nothing was granted.
    EXPECT_FALSE(Player().GetFeature("FastHint"));
    EXPECT_EQ(DialogText("Title"), "Something went wrong");
    EXPECT_EQ(DialogText("Info"), "No internet here");
}

TEST_F(ShopPanelTest, AnOwnedRowOnlyLogs) {
    // Stored before the shop opens, so the row is already marked when it is tapped.
    PlayerPrefs::SetInt("FastHint", 1);
    Open();
    RowScript(1).OnClick();
    EXPECT_TRUE(Logged("ShopResiser : onClick - IAP_FastHint is already purchased"));
    EXPECT_FALSE(Logged("ShopResiser : ShopItemClick"));
}

// Locks through the static finder and unlocks through the shop itself; both must switch the
// buttons and the indicator together. The loops run to 4 because the hidden fourth row is switched
// as well.
TEST_F(ShopPanelTest, WhileTheStoreWorksTheRowsTakeNoTaps) {
    ShopPanelManager& shop = Open();
    ShopPanelManager::FindDialogueAndEnableItems(false);
    EXPECT_TRUE(Shown("Shop/Indicator"));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Interactable(i)) << i;
    shop.EnableItems(true);
    EXPECT_FALSE(Shown("Shop/Indicator"));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Interactable(i)) << i;
}

TEST_F(ShopPanelTest, AResultMarksItsRowAndTheRowsOfOwnedFeatures) {
    Open();
    // Stored after the opening, so row 1 is not yet marked. The result for the gold master must
    // then mark its own row and also make the shop look again at which features are owned.
    PlayerPrefs::SetInt("FastHint", 1);
    ShopPanelManager::FindDialogueAndSetItemIsPurchased("IAP_GoldMaster", true);
    EXPECT_TRUE(RowScript(0).IsPurchased);
    EXPECT_TRUE(RowScript(1).IsPurchased) << "the feature is owned";
    EXPECT_FALSE(RowScript(2).IsPurchased);
}

TEST_F(ShopPanelTest, AResultWithoutAShopOnlyWarns) {
    // Start() and not Open(): the shop stays inactive, so the search for it finds nothing.
    Start();
    // The flag is static and outlives this test, so it is put back at the end.
    game::AppController::isDebugBuild() = true;
    game::ShopDialog::FindDialogueAndSetItemIsPurchased("IAP_FastHint", true);
    EXPECT_TRUE(Logged("ShopResiser : findDialogueAndSetItemIsPurchased : Can't find dialogue"));
    EXPECT_FALSE(RowScript(1).IsPurchased);
    game::AppController::isDebugBuild() = false;
}

// Follows ownership through a restart and then through a loss of features. The gold master brings
// FastHint, Skip, UnlockNoAds and 999 previews.
TEST_F(ShopPanelTest, ARestartKeepsWhatWasBoughtAndARestoreGrantsItAgain) {
    Open();
    RowScript(0).OnClick(); // the gold master
    RowScript(2).OnClick(); // a pack
    ASSERT_TRUE(Player().GetFeature("Skip"));

    h.Restart();
    // The Kitchen has to be loaded and the shop fetched again, since references taken before the
    // restart belong to the old run.
    ShopPanelManager& shop = Open();
    EXPECT_TRUE(Player().GetFeature("FastHint"));
    EXPECT_TRUE(Player().GetFeature("UnlockNoAds"));
    // The tap on the pack after the gold master leaves the count at 999, not ten above it.
    EXPECT_EQ(Player().FeaturePreviewHint(), 999);
    EXPECT_TRUE(RowScript(0).IsPurchased) << "the gold master's configuration keeps it owned";
    EXPECT_TRUE(RowScript(1).IsPurchased);

    // Features lost (a store emptied by hand): the restore gives back the non-consumables only.
    PlayerPrefs::DeleteKey("FastHint");
    PlayerPrefs::DeleteKey("Skip");
    shop.ButtonRestorePressed();
    EXPECT_TRUE(Player().GetFeature("FastHint"));
    EXPECT_TRUE(Player().GetFeature("Skip"));
    EXPECT_EQ(DialogText("Info"), "Yours again.");
    EXPECT_FALSE(Shown("Shop/Indicator"));
    // One product brings back both deleted features: the gold master is the only non-consumable
    // bought, and FastHint came with it and not as a purchase of its own.
    EXPECT_TRUE(Logged("KivoPurchasing : restored 1 product(s)")) << "the pack is not restored";
}

// A restore that finds nothing still answers with a dialog, so the player is not left without a
// reply.
TEST_F(ShopPanelTest, ARestoreWithNothingBoughtSaysSo) {
    ShopPanelManager& shop = Open();
    shop.ButtonRestorePressed();
    EXPECT_EQ(DialogText("Title"), "Restore purchases");
    EXPECT_EQ(DialogText("Info"), "Nothing to restore.");
}

TEST_F(ShopPanelTest, ClosingHidesTheShopAfterItsFadeAndOffersNoDialogWithoutItsTemplate) {
    ShopPanelManager& shop = Open();
    // The promotion tag on: the instant-hint offer is due, but its dialog does not exist yet.
    for (auto& [key, value] : game::AppController::Instance->GetTAGsManager()->defaultValues)
        if (key == game::TAGsManager::showPromo) value = std::string("True");
    // The tag has to be changed before this call, because closing is what makes the offer due.
    shop.ButtonClosePressed();
    EXPECT_TRUE(Logged("ShopResiser : CloseDialog"));
    EXPECT_TRUE(shop.gameObject()->activeSelf()) << "it fades first";
    // Steps a little past the fade, so that rounding of frame times cannot leave the shop still
    // visible.
    h.StepSeconds(ShopPanelManager::closeSeconds + 0.1);
    EXPECT_FALSE(shop.gameObject()->activeSelf());
    EXPECT_TRUE(Logged("ShopResiser : no template for the InstantHintBonusDialog; it is not offered"));
    EXPECT_FALSE(PlayerPrefs::HasKey("isInstantHintBonusShown")) << "an offer not shown is not counted";
    EXPECT_EQ(GameObject::Find("DialogCanvas")->children().size(), 0u);
}

} // namespace

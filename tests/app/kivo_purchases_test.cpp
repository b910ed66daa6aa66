// What the store's products give: the feature tags of each product, a tag's parsing, the stored
// form of a configured product, and the catalogue the local store answers with.
#include "app_fixture.h"

#include "app/help_functions.h"
#include "app/kivo_player.h"
#include "app/kivo_product.h"
#include "app/kivo_purchasing.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"

#include <functional>
#include <nlohmann/json.hpp>

using engine::PlayerPrefs;
using game::KivoPlayer;
using game::KivoProduct;
using game::KivoPurchasing;

namespace {

// `app` is filled by Player(), so a test must call that before it uses the application object. The
// two locations give the purchases something to open.
struct KivoPurchasesTest : app_test::AppFixture {
    game::AppController* app = nullptr;
    KivoPlayer& Player() {
        Scenes({"Workshop", "Kitchen"});
        app = &Boot();
        game::Debuger::EnableLog() = true;
        return *KivoPlayer::Current();
    }
    // Everything counts as open when the highest played level reaches the number of scenes in the
    // build, which also includes the scenes that are not locations.
    int SceneCount() { return engine::SceneManager::Get().sceneCountInBuildSettings(); }
    int Count(const std::string& text) {
        int n = 0;
        for (const auto& line : h.log().Lines())
            n += line.text.find(text) != std::string::npos;
        return n;
    }
};

// Features that are either owned or not. The preview hint is left out because it is a count and is
// checked by its number.
const std::vector<std::string> onOffFeatures{
    KivoPlayer::FeatureId_UnlockNoAds, KivoPlayer::FeatureId_UnlimitedEnergy, KivoPlayer::FeatureId_OpenAll,
    KivoPlayer::FeatureId_FastHint, KivoPlayer::FeatureId_Skip};

TEST_F(KivoPurchasesTest, WhatEachProductGrants) {
    struct Case {
        const char* name;
        std::vector<std::string> products; // bought in this order
        int previewBefore;
        // Features missing from this list must be off afterwards, so a product that grants too
        // much fails as well.
        std::vector<std::string> features; // owned afterwards
        int previewAfter;
        bool opensEveryLocation;
    };
    // The numbers follow from the start value: one pack on 3 gives 13, two give 23, and one on 995
    // gives 1005, because the count was still below 999. Removing adverts opens every location
    // without making the player an owner of the OpenAll feature.
    const Case cases[] = {
        {"the gold master grants everything",
         {KivoPurchasing::IapId_GoldMaster},
         3,
         onOffFeatures,
         999,
         true},
        {"no adverts also opens every location",
         {KivoPurchasing::IapId_UnlockNoAds},
         3,
         {KivoPlayer::FeatureId_UnlockNoAds},
         3,
         true},
        {"all locations", {KivoPurchasing::IapId_OpenAll}, 3, {KivoPlayer::FeatureId_OpenAll}, 3, true},
        {"fast hints", {KivoPurchasing::IapId_FastHint}, 3, {KivoPlayer::FeatureId_FastHint}, 3, false},
        {"skipping", {KivoPurchasing::IapId_Skip}, 3, {KivoPlayer::FeatureId_Skip}, 3, false},
        {"unlimited energy",
         {KivoPurchasing::IapId_UnlimitedEnergy},
         3,
         {KivoPlayer::FeatureId_UnlimitedEnergy},
         3,
         false},
        {"unlimited previews", {KivoPurchasing::IapId_PreviewHint}, 3, {}, 999, false},
        {"a pack adds ten", {KivoPurchasing::IapId_PreviewHintPack}, 3, {}, 13, false},
        {"a second pack ten more",
         {KivoPurchasing::IapId_PreviewHintPack, KivoPurchasing::IapId_PreviewHintPack},
         3,
         {},
         23,
         false},
        {"a pack on 995 goes past unlimited once",
         {KivoPurchasing::IapId_PreviewHintPack},
         995,
         {},
         1005,
         false},
        {"an unknown product changes nothing", {"IAP_Nothing"}, 3, {}, 3, false},
        {"ids compare exactly", {"iap_fasthint"}, 3, {}, 3, false},
    };
    // Called for the boot alone, which also fills `app`; each case below makes its own player.
    KivoPlayer& shared = Player();
    (void)shared;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Purchases are kept in the preferences. Without this the first case, which grants
        // everything, would leave all five features to the cases after it.
        for (const auto& key : onOffFeatures)
            PlayerPrefs::DeleteKey(key);
        PlayerPrefs::DeleteKey("MaxPlayedLevel");
        // The first case also opens every location, so without a reset of the progress the cases
        // that expect fewer would fail.
        app->ResetProgress();
        PlayerPrefs::SetInt(KivoPlayer::FeatureId_PreviewHint, c.previewBefore);
        // Made after the start count is stored, so that its first read finds that count and
        // nothing is left from the player of the previous case.
        KivoPlayer player;
        for (const auto& id : c.products)
            player.EnableFeaturesForIapItem(id);
        for (const auto& feature : onOffFeatures) {
            // Turns the search into a yes or no for this feature, so both missing and surplus
            // grants are noticed.
            const bool expected = std::count(c.features.begin(), c.features.end(), feature) > 0;
            EXPECT_EQ(player.GetFeature(feature), expected) << feature;
        }
        EXPECT_EQ(player.FeaturePreviewHint(), c.previewAfter);
        // The stored count is compared as well as the answered one, since the player keeps its own
        // copy that could drift from the preferences.
        EXPECT_EQ(PlayerPrefs::GetInt(KivoPlayer::FeatureId_PreviewHint, -1), c.previewAfter);
        // Both directions matter: a product that should not open the map must leave the highest
        // level below the scene count.
        if (c.opensEveryLocation)
            EXPECT_EQ(app->MaxPlayedLevel(), SceneCount());
        else
            EXPECT_LT(app->MaxPlayedLevel(), SceneCount());
    }
}

TEST_F(KivoPurchasesTest, APackPastUnlimitedComesBackToUnlimitedAtTheNextChange) {
    // From 1005 the plain sums would be 1004, 1007 and 1015. All three changes have to end at 999
    // instead, so the surplus is lost whichever way the count moves.
    const std::vector<std::pair<const char*, std::function<void(KivoPlayer&)>>> changes{
        {"take", [](KivoPlayer& p) { p.TakePreviewHint(1); }},
        {"add", [](KivoPlayer& p) { p.AddPreviewHint(2); }},
        {"another pack",
         [](KivoPlayer& p) { p.EnableFeaturesForIapItem(KivoPurchasing::IapId_PreviewHintPack); }},
    };
    Player();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        PlayerPrefs::SetInt(KivoPlayer::FeatureId_PreviewHint, 995);
        KivoPlayer player;
        player.EnableFeaturesForIapItem(KivoPurchasing::IapId_PreviewHintPack);
        // Fatal, because the change below proves nothing unless the count really starts above 999.
        ASSERT_EQ(player.FeaturePreviewHint(), 1005);
        change(player);
        EXPECT_EQ(player.FeaturePreviewHint(), 999);
        EXPECT_EQ(PlayerPrefs::GetInt(KivoPlayer::FeatureId_PreviewHint, -1), 999);
    }
}

TEST_F(KivoPurchasesTest, AProductOutsideTheTableGivesNoTagsAndAnError) {
    KivoPlayer& player = Player();
    EXPECT_EQ(game::HelpFunctions::GetDefaultTagsForProductId("IAP_Nothing"), "");
    EXPECT_TRUE(Logged("ERROR: unknown productId: IAP_Nothing"));
    // The lookup gives no tag for this product, and the text it does give then fails the two-part
    // check in EnableFeature, which explains the second error.
    player.EnableFeaturesForIapItem("IAP_Nothing");
    EXPECT_TRUE(Logged("ERROR : KivoPlayer :  featureArray.Length != 2 : "));
    // A tag is a feature id and a value joined by a colon; for the preview hint the value is the
    // number to add.
    EXPECT_EQ(game::HelpFunctions::GetDefaultTagsForProductId(KivoPurchasing::IapId_PreviewHintPack),
              "PreviewHint:10");
}

TEST_F(KivoPurchasesTest, MalformedTagsOnlyLogAndChangeNothing) {
    struct Case {
        const char* tag;
        const char* line;
    };
    // The rows follow the stages of parsing: one or three parts instead of two, then an id that is
    // unknown or in the wrong case, then a value that is no whole number. "10x" fails although it
    // starts with digits, so the complete value has to be numeric.
    const Case cases[] = {
        {"FastHint", "ERROR : KivoPlayer :  featureArray.Length != 2 : FastHint"},
        {"FastHint:Ever:Again", "ERROR : KivoPlayer :  featureArray.Length != 2 : FastHint:Ever:Again"},
        {"", "ERROR : KivoPlayer :  featureArray.Length != 2 : "},
        {"Gold:Ever", "ERROR : KivoPlayer : Unknown feature id:Gold"},
        {"fasthint:Ever", "ERROR : KivoPlayer : Unknown feature id:fasthint"},
        {"PreviewHint:lots", "ERROR : KivoPlayer : unable to parse value \"lots\""},
        {"PreviewHint:10x", "ERROR : KivoPlayer : unable to parse value \"10x\""},
        {"PreviewHint:", "ERROR : KivoPlayer : unable to parse value \"\""},
    };
    KivoPlayer& player = Player();
    // A known count is stored before the first read, so a tag that added something would show
    // against the 3.
    PlayerPrefs::SetInt(KivoPlayer::FeatureId_PreviewHint, 3);
    // One player serves all rows on purpose: as none may change anything, a slip in one row would
    // also show in those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        player.EnableFeature(c.tag);
        EXPECT_TRUE(Logged(c.line));
        EXPECT_EQ(player.FeaturePreviewHint(), 3);
        for (const auto& feature : onOffFeatures)
            EXPECT_FALSE(player.GetFeature(feature)) << feature;
    }
}

TEST_F(KivoPurchasesTest, SpacesAroundATagAndItsPartsAreTrimmed) {
    KivoPlayer& player = Player();
    // The text is trimmed as a whole and again on both sides of the colon, which leaves "Skip" and
    // "Ever".
    player.EnableFeature("  Skip :  Ever  ");
    EXPECT_TRUE(player.GetFeature(KivoPlayer::FeatureId_Skip));
    EXPECT_TRUE(Logged("KivoPlayer : EnableFeature Skip with value Ever"));
    EXPECT_TRUE(Logged("KivoPlayer : Set Skip to true"));
    PlayerPrefs::SetInt(KivoPlayer::FeatureId_PreviewHint, 3);
    // A second player is used because the first may already hold a count of its own. This one
    // reads the stored 3, and the tag adds 4 to make 7.
    KivoPlayer fresh;
    fresh.EnableFeature("PreviewHint : 4");
    EXPECT_EQ(fresh.FeaturePreviewHint(), 7);
}

TEST(KivoProductJson, TheStoredFormIsAJsonObjectOfTheFieldsInOrder) {
    // The texts hold quotes, a backslash, a tab, a line break and characters beyond ASCII, each of
    // which can break a writer that escapes badly.
    const KivoProduct product{
        "IAP_FastHint", "say \"quick\"\\", "tab\there\nnewline \u00e9\u6d4b", "$1.99", true, false};
    const std::string text = product.ToJSON();
    // ordered_json keeps the members as written. The plain json type sorts its keys, which would
    // hide a wrong order.
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    // These spellings are part of the stored form. A key renamed on one side only would no longer
    // be found, and its field would fall back to the default.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"ProductId", "Title", "Description", "Price", "Owned", "Avaliable"}));
    EXPECT_EQ(json["Title"], product.Title);
    EXPECT_EQ(json["Description"], product.Description);
    EXPECT_EQ(json["Owned"], true);
    EXPECT_EQ(json["Avaliable"], false);
    EXPECT_EQ(game::KivoProductFromJSON(text), product);
    // What another writer makes reads the same: spaces, escapes, another key order.
    EXPECT_EQ(game::KivoProductFromJSON(json.dump(2)), product);
    EXPECT_EQ(game::KivoProductFromJSON(R"({"Owned":true,"Price":"\u00241","Extra":"x","Avaliable":false})"),
              (KivoProduct{"", "", "", "$1", true, false}));
}

TEST(KivoProductJson, TextThatIsNoSuchObjectDoesNotRead) {
    // "[]" is valid JSON but no object. The others break the grammar: an open string, a missing
    // comma, a bare word, text after the end, an unknown escape, a code with two hex digits
    // instead of four, and a comma before the closing brace.
    const char* broken[] = {
        "",
        "[]",
        R"({"Title":"open)",
        R"({"Title":"a" "Price":"b"})",
        R"({"Owned":yes})",
        R"({"Owned":true} trailing)",
        R"({"Title":"\q"})",
        R"({"Title":"\u12"})",
        R"({"Owned":true,})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // Declared inside the loop, so a message left by one text cannot pass for the message of
        // the next.
        std::string error;
        EXPECT_FALSE(game::KivoProductFromJSON(text, &error).has_value());
        EXPECT_NE(error, "");
    }
}

TEST_F(KivoPurchasesTest, AStoredConfigurationWinsOverANewDefault) {
    Player();
    KivoPurchasing purchasing;
    const KivoProduct stored{"IAP_Skip", "iap_skip_title", "old text", "$5", true, true};
    PlayerPrefs::SetString(KivoPurchasing::IapId_Skip, stored.ToJSON());
    // The stored product wins as a whole and not field by field. Its Owned flag is true while the
    // new default says false, so a purchase survives a changed default.
    purchasing.ConfigIap(KivoPurchasing::IapId_Skip, {"ignored", "new", "new text", "$1", false, true});
    ASSERT_NE(purchasing.productById(KivoPurchasing::IapId_Skip), nullptr);
    EXPECT_EQ(*purchasing.productById(KivoPurchasing::IapId_Skip), stored);

    // Absent: the default is stored under the id, which the product then carries.
    const KivoProduct fresh{"other id", "iap_fasthint_title", "d", "$2", false, true};
    purchasing.ConfigIap(KivoPurchasing::IapId_FastHint, fresh);
    const auto read = game::KivoProductFromJSON(PlayerPrefs::GetString(KivoPurchasing::IapId_FastHint));
    // Fatal, because the optional is dereferenced next.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Title, "iap_fasthint_title");
    EXPECT_EQ(purchasing.productById(KivoPurchasing::IapId_FastHint)->ProductId,
              KivoPurchasing::IapId_FastHint);

    // Configured twice: the list keeps both, the lookup answers the last.
    PlayerPrefs::DeleteKey(KivoPurchasing::IapId_FastHint);
    // With the key deleted the new default is taken. Had it stayed, the configuration stored by
    // the first call would win and the title would still be "iap_fasthint_title".
    purchasing.ConfigIap(KivoPurchasing::IapId_FastHint, {"", "second", "", "$3", false, true});
    // One entry for IAP_Skip and two for IAP_FastHint.
    EXPECT_EQ(purchasing.configuredIaps().size(), 3u);
    EXPECT_EQ(purchasing.productById(KivoPurchasing::IapId_FastHint)->Title, "second");
    EXPECT_EQ(purchasing.productById("IAP_Nothing"), nullptr);

    // A stored text that does not read: the default, and an error naming the product.
    PlayerPrefs::SetString(KivoPurchasing::IapId_OpenAll, "{broken");
    // The broken text must not stop the configuration: the product is still listed, with the
    // default it was given.
    purchasing.ConfigIap(KivoPurchasing::IapId_OpenAll, {"", "open", "", "$4", false, true});
    EXPECT_EQ(purchasing.productById(KivoPurchasing::IapId_OpenAll)->Title, "open");
    EXPECT_TRUE(Logged("KivoPurchasing : the stored configuration of IAP_OpenAll does not read"));
}

TEST_F(KivoPurchasesTest, TheCatalogueConfiguresItsProductsAndReportsWhatItCannotTake) {
    // Written before Player() boots the application, so that the store finds it then. Of the five
    // entries the second has an unknown id, the third repeats the first and the fourth has an
    // unknown type, which leaves two.
    h.WriteContent("Resources/Images/Map/products.xml", R"(<products>
  <product id="IAP_FastHint" type="NonConsumable" price="$1.99" title="iap_fasthint_title" description="d"/>
  <product id="IAP_Gold" type="NonConsumable" price="$1"/>
  <product id="IAP_FastHint" type="Consumable" price="$2"/>
  <product id="IAP_Skip" type="Forever" price="$3"/>
  <product id="IAP_PreviewHintPack" type="Consumable" price="$0.99" title="Ten" description="More"/>
</products>)");
    Player();
    auto* purchasing = app->GetKivoPurchasing();
    ASSERT_NE(purchasing, nullptr);
    const auto products = purchasing->configuredIaps();
    ASSERT_EQ(products.size(), 2u) << h.Problems();
    // The first entry for an id is kept: the price is still $1.99 and not the $2 of the repeated
    // one. A product from the catalogue starts as available and not owned.
    EXPECT_EQ(products[0], (KivoProduct{"IAP_FastHint", "iap_fasthint_title", "d", "$1.99", false, true}));
    EXPECT_EQ(products[1].ProductId, "IAP_PreviewHintPack");
    // The number after the path counts the lines of the XML text, whose first line is the opening
    // tag. Adding a line above these entries changes all three messages.
    EXPECT_TRUE(Logged("Images/Map/products:3: product id \"IAP_Gold\" is none the game knows"));
    EXPECT_TRUE(Logged("Images/Map/products:4: product \"IAP_FastHint\" is listed twice"));
    EXPECT_TRUE(Logged("Images/Map/products:5: product \"IAP_Skip\" has type \"Forever\""));
}

} // namespace

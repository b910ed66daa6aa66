// The hint bonus dialog: which of the studio's games it promotes, what following the store link
// gives and records, and where closing it goes (the interrupted move over the end screen, the
// main menu from the loading screen).
#include "adverts_fixture.h"

#include "app/kivo_player.h"
#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"
#include "services/bonus_offers.h"
#include "services/hint_bonus_panel_manager.h"

using engine::GameObject;
using engine::PlatformSettings;
using engine::PlayerPrefs;
using game::HintBonusPanelManager;
using game::KivoPlayer;

namespace {

// A new fixture, and so a new game, is built for each test, but the cases looped over inside one
// test share a run. That is why they set or delete their saved values themselves.
struct HintBonusTest : ::testing::Test, services_test::AdvertsGame {
    void SetUp() override {
        // Ids, name keys and store links are matched by position: "b" goes with name_b and the
        // second link. There are three ids but two links, so "c" can be promoted but has no page
        // to open.
        h.WriteContent("Templates/HintBonus.xml", R"(<object name="HintBonus">
  <HintBonusPanelManager titleText="@Title:Text" description1Text="@Description:Text"
      promoIds="a b c" promoNameKeys="name_a name_b name_c" promoUrls="https://example.org/a https://example.org/b"/>
  <object name="Title"><Text/></object><object name="Description"><Text/></object>
</object>)");
        Start();
        // This has to follow Start, which creates the tag list. The trailing comma leaves an empty
        // last entry, which must not count as a fourth game once a, b and c are used up.
        SetTag(game::TAGsManager::promo_galleryGameID, "a,b,c,");
    }
    // The dialog made as the scene flow or an offer makes it, after its first frame.
    HintBonusPanelManager* Open(const std::string& name = "InstantHintBonusDialog") {
        GameObject* dialog = game::BonusOffers::Open("Templates/HintBonus", name, "test : ");
        if (!dialog) return nullptr;
        // With nothing to promote the dialog destroys itself during the step, and a plain pointer
        // would then dangle. The Ref turns false instead, so callers get nullptr both for a dialog
        // that never opened and for one that closed at once.
        engine::Ref<GameObject> kept(dialog);
        h.Step();
        return kept ? kept->GetComponent<HintBonusPanelManager>() : nullptr;
    }
    int Previews() { return KivoPlayer::Current()->FeaturePreviewHint(); }
    bool FastHint() { return KivoPlayer::Current()->GetFeature(KivoPlayer::FeatureId_FastHint); }
    static std::string ActiveScene() { return engine::SceneManager::Get().GetActiveScene().name(); }
};

TEST_F(HintBonusTest, ItPromotesTheFirstGameNeitherInstalledNorRewarded) {
    struct Case {
        const char* downloaded; // "DownloadedGamesID", "-" for absent
        const char* installed;
        const char* promoted; // "" when the dialog closes at once
    };
    // Both lists rule games out: with "a" downloaded and "b" installed, "c" is left. "b,a" shows
    // that the order of the saved list does not matter, and the last two cases exhaust the
    // promotions through one list alone.
    const Case cases[] = {
        {"-", "", "a"},   {"a", "", "b"},    {"a", "b", "c"},
        {"b,a", "", "c"}, {"a,b,c", "", ""}, {"-", "a,b,c", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.downloaded) + " / " + c.installed);
        // The dash removes the key altogether, the state of a player who has never followed a
        // link.
        if (std::string(c.downloaded) == "-")
            PlayerPrefs::DeleteKey("DownloadedGamesID");
        else
            PlayerPrefs::SetString("DownloadedGamesID", c.downloaded);
        PlatformSettings::Set("INSTALLED_PACKAGES", c.installed);
        HintBonusPanelManager* bonus = Open();
        if (std::string(c.promoted).empty()) {
            EXPECT_EQ(bonus, nullptr) << "nothing to promote: the dialog closes itself";
            continue;
        }
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->currentPromoID.value_or("(none)"), c.promoted);
        EXPECT_EQ(bonus->titleText->text, std::string("name_") + c.promoted);
        auto events = Events("EventLevelEnd");
        ASSERT_FALSE(events.empty());
        // The last event is the one that counts, because those of the earlier cases are still in
        // the file.
        EXPECT_EQ(events.back()["parameters"]["GameID"], c.promoted);
        EXPECT_EQ(events.back()["parameters"]["BonusType"], "IAP_FastHint");
        // Without this the next case would open its dialog beside the old one under the same name.
        engine::Destroy(bonus->gameObject());
        h.Step();
    }
}

TEST_F(HintBonusTest, FollowingTheLinkGrantsTheRewardAtOnceAndRecordsTheGame) {
    struct Case {
        const char* dialog;
        const char* downloadedBefore;
        const char* downloadedAfter;
        bool fastHint;
        int previewsGained;
    };
    // The order matters: the photo case expects no fast hint, and the instant case then switches
    // that feature on for the rest of the run. In the first case "a" is already recorded, so "b"
    // is promoted and the list becomes "a,b"; in the second the absent key becomes "a" with no
    // leading comma.
    const Case cases[] = {
        {"PhotoHintBonusDialog", "a", "a,b", false, 10},
        {"InstantHintBonusDialog", "-", "a", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        if (std::string(c.downloadedBefore) == "-")
            PlayerPrefs::DeleteKey("DownloadedGamesID");
        else
            PlayerPrefs::SetString("DownloadedGamesID", c.downloadedBefore);
        // Taken before the dialog opens, so the difference covers the opening as well as the
        // click.
        const int before = Previews();
        HintBonusPanelManager* bonus = Open(c.dialog);
        ASSERT_NE(bonus, nullptr);
        bonus->DownloadButton();
        // No frame runs between the click and these expectations: reward and record must be in
        // place when DownloadButton returns.
        EXPECT_EQ(PlayerPrefs::GetString("DownloadedGamesID"), c.downloadedAfter);
        EXPECT_EQ(FastHint(), c.fastHint);
        EXPECT_EQ(Previews(), before + c.previewsGained);
        EXPECT_TRUE(Logged("Open rate url: https://example.org/"));
        EXPECT_FALSE(Events("ClickInNewPromo").empty());
        h.Step();
        EXPECT_EQ(GameObject::Find("Canvas/DialogCanvas")->FindChild(c.dialog), nullptr) << "it closes";
    }
}

TEST_F(HintBonusTest, NoInternetOrNoStorePageGivesNothing) {
    PlayerPrefs::SetString("DownloadedGamesID", "a,b"); // c has no store page in the lists
    HintBonusPanelManager* bonus = Open("PhotoHintBonusDialog");
    ASSERT_NE(bonus, nullptr);
    // One count serves both failed attempts, so neither of them may add a preview.
    const int before = Previews();
    PlatformSettings::Set("INTERNET", "none");
    bonus->DownloadButton();
    EXPECT_TRUE(Logged("HintBonusPanelManager : Network Not Reachable"));
    EXPECT_NE(GameObject::Find("Canvas/DialogCanvas/Dialog"), nullptr) << "the player is told";
    ASSERT_NE(GameObject::Find("Canvas/DialogCanvas/PhotoHintBonusDialog"), nullptr) << "it stays";
    // Back online, the missing link is the only obstacle left for the same dialog, so the second
    // click reaches the other failure.
    PlatformSettings::Set("INTERNET", "wifi");
    bonus->DownloadButton();
    EXPECT_TRUE(Logged("ERROR:: no url to open"));
    EXPECT_EQ(Previews(), before);
    EXPECT_EQ(PlayerPrefs::GetString("DownloadedGamesID"), "a,b");
    EXPECT_TRUE(Events("ClickInNewPromo").empty());
}

TEST_F(HintBonusTest, OverTheEndScreenClosingGoesOnWithTheInterruptedMove) {
    // The root object named EndScreen is all that sets this Kitchen apart from the usual one, and
    // the dialog is expected to mark itself as an end-screen dialog because of it.
    WriteKitchen(R"(<object name="EndScreen"/>)");
    ASSERT_TRUE(h.LoadScene("Kitchen")) << h.Problems();
    h.Step();
    // This is the move that the dialog interrupted. Declining must resume it, and level 1 is
    // expected to end in MainMenu.
    game::AppController::Instance->levelToLoad = 1;
    HintBonusPanelManager* bonus = Open();
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->isEndscreenDialog);
    bonus->DeclineButton();
    h.StepSeconds(0.5);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_TRUE(Logged("VORTANE GameButtonsPanel : Next"));
}

TEST_F(HintBonusTest, OnTheLoadingScreenTheLastDialogGivesNothingAndLeadsToTheMainMenu) {
    // The plain LoadScreen from the fixture has no DialogCanvas to hold a dialog, so it is
    // replaced before the load.
    h.WriteContent(
        "Scenes/LoadScreen.xml",
        R"(<scene name="LoadScreen"><object name="Canvas"><Canvas/><object name="DialogCanvas"/></object></scene>)");
    ASSERT_TRUE(h.LoadScene("LoadScreen")) << h.Problems();
    h.Step();
    GameObject* dialog =
        engine::InstantiateTemplate("Templates/HintBonus", GameObject::Find("Canvas/DialogCanvas"));
    ASSERT_NE(dialog, nullptr);
    // The template is instantiated directly, not through BonusOffers, so the name has to be set by
    // hand, and before the first frame. With this name the item is "None", which is why the click
    // below gives no reward.
    dialog->SetName("LastDialog");
    engine::Ref<GameObject> kept(dialog);
    h.Step();
    ASSERT_TRUE(kept);
    auto* bonus = kept->GetComponent<HintBonusPanelManager>();
    EXPECT_EQ(bonus->itemID.value_or("(none)"), "None");
    EXPECT_EQ(bonus->description1Text->text,
              "Have you enjoyed the game? Do not leave us! Download our new hit and have fun");
    const int before = Previews();
    bonus->DownloadButton();
    EXPECT_EQ(Previews(), before);
    EXPECT_FALSE(FastHint());
    // The key was never written in this run, so its mere presence would mean that the click
    // recorded a game.
    EXPECT_FALSE(PlayerPrefs::HasKey("DownloadedGamesID")) << "no reward, nothing recorded";
    // The scene change is not immediate; a few frames let it finish before the active scene is
    // read.
    h.Step(3);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

} // namespace

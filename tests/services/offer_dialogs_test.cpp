// The dialogs that offer the player something: the suggestion (a rewarded video for a preview,
// "later" with a hint bonus once), the rating, the energy dialog and the message dialog's trial
// of a locked location after a video.
#include "adverts_fixture.h"

#include "app/help_functions.h"
#include "app/kivo_player.h"
#include "app/prefs_tools.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"
#include "services/energy_dialog_manager.h"
#include "services/message_dialog.h"
#include "services/rate_panel_manager.h"
#include "services/shop_panel_manager.h"
#include "services/suggest_dialog_manager.h"

using engine::GameObject;
using engine::PlayerPrefs;
using game::GameSettings;
using game::KivoPlayer;
using game::SuggestDialogManager;

namespace {

// Adds no content of its own: the suggestion and energy dialogs come with the Kitchen, while the
// rating and message dialogs are made from the fixture's templates when the game asks for them.
struct OfferDialogsTest : ::testing::Test, services_test::AdvertsGame {
    void SetUp() override { Start(); }
    // Looked up again on each call, because a reference kept across a reload of the Kitchen would
    // point to a destroyed dialog.
    SuggestDialogManager& Suggestion() { return Dialog<SuggestDialogManager>("SuggestDialog"); }
    int Previews() { return KivoPlayer::Current()->FeaturePreviewHint(); }
    static bool Shown(const std::string& name) {
        GameObject* o = GameObject::Find("Canvas/DialogCanvas")->FindChild(name);
        // Reads the object's own flag, not that of its parents, and a missing object counts as not
        // shown. Paths such as "EnergyDialog/Page1" work too.
        return o && o->activeSelf();
    }
    // Counts lines where Logged only says whether there is one, because the log keeps growing over
    // the cases of a run. Callers compare the count before and after.
    int UrlsOpened() {
        int n = 0;
        for (const auto& line : h.log().Lines())
            n += line.text.find("Open rate url: https://example.org/rate") != std::string::npos;
        return n;
    }
    static std::string ActiveScene() { return engine::SceneManager::Get().GetActiveScene().name(); }
};

TEST_F(OfferDialogsTest, TheSuggestionSaysWhatTheReasonNeedsAndLogsItsProduct) {
    struct Case {
        GameSettings::DialogType type;
        const char* title;
        const char* description;
        const char* product;
    };
    // The preview reason must empty the description, not leave the editor's text there, and its
    // title comes from the localization. The energy reason has an empty product, which is also
    // what its event reports.
    const Case cases[] = {
        {GameSettings::DialogType::FastHint, "The Hint is recharging; it takes some time",
         "Get an Instant Hint and always be fully armed!", "IAP_FastHint"},
        {GameSettings::DialogType::PreviewHint, "No looks left", "", "IAP_PreviewHintPack"},
        {GameSettings::DialogType::Skip, "Chronoscope is not armed",
         "Would you like to activate Chronoscope now?", "IAP_Skip"},
        // The energy reason keeps the texts the dialog already shows.
        {GameSettings::DialogType::Energy, "editor title", "editor text", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        // A fresh Kitchen for each case brings the editor texts back. Without it the energy case,
        // which changes no text, would still show what the skip case wrote.
        WriteKitchen("");
        ASSERT_TRUE(h.LoadScene("Kitchen")) << h.Problems();
        h.Step();
        Suggestion().OpenDialog(c.type);
        EXPECT_TRUE(Shown("SuggestDialog"));
        EXPECT_EQ(TextAt("SuggestDialog/Title"), c.title);
        EXPECT_EQ(TextAt("SuggestDialog/Description"), c.description);
        EXPECT_EQ(TextAt("SuggestDialog/Ok"), "Watch");
        EXPECT_EQ(TextAt("SuggestDialog/Later"), "Later");
        EXPECT_EQ(Suggestion().IapItemId, c.product);
        auto events = Events("OpenDialogue");
        ASSERT_FALSE(events.empty());
        // The event carries the same product id as the dialog, so for a skip both are "IAP_Skip".
        // The last event is taken because earlier cases left theirs in the file.
        EXPECT_EQ(events.back()["parameters"]["DialogueType"], c.product);
        EXPECT_EQ(events.back()["parameters"]["LevelName"], "Kitchen");
        EXPECT_EQ(events.back()["parameters"]["LevelIndex"], 1);
    }
}

TEST_F(OfferDialogsTest, AVideoWatchedToTheEndGivesOnePreviewWhateverTheReason) {
    struct Case {
        GameSettings::DialogType type;
        bool ready;
        const char* code;
        int gained;
        bool closes;
    };
    // Only a ready video that answers "1" gives a preview and closes the dialog. After a "0", or
    // with no video ready, it stays open so that the player can try again or choose "later".
    const Case cases[] = {
        {GameSettings::DialogType::PreviewHint, true, "1", 1, true},
        {GameSettings::DialogType::Skip, true, "1", 1, true}, // a preview, not a skip
        {GameSettings::DialogType::FastHint, true, "0", 0, false},
        {GameSettings::DialogType::PreviewHint, false, "1", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        sdk.videoReady = c.ready;
        sdk.videoCode = c.code;
        Suggestion().OpenDialog(c.type);
        // Read after the opening and before the press, so only the press is measured. The recorder
        // answers inside the call, and the new count can be read at once.
        const int before = Previews();
        Suggestion().ButtonOkPressed();
        EXPECT_EQ(Previews(), before + c.gained);
        EXPECT_FALSE(KivoPlayer::Current()->GetFeature(KivoPlayer::FeatureId_Skip));
        // The dialog takes closeSeconds to go away; the extra 0.1 s puts the look safely past that
        // moment.
        h.StepSeconds(SuggestDialogManager::closeSeconds + 0.1);
        EXPECT_EQ(Shown("SuggestDialog"), !c.closes);
    }
}

TEST_F(OfferDialogsTest, LaterOffersTheMatchingHintBonusOnceAndOnlyWithPromotionsOn) {
    struct Case {
        const char* what;
        bool promotions;
        GameSettings::DialogType type;
        const char* offered; // the dialog made under DialogCanvas, or ""
    };
    // The cases build on each other. The first must not use up the offer, or the second would get
    // nothing; the third and fourth find it used. The preview bonus has its own flag, so it is
    // still offered in the fifth.
    const Case cases[] = {
        {"promotions off", false, GameSettings::DialogType::FastHint, ""},
        {"instant hint", true, GameSettings::DialogType::FastHint, "InstantHintBonusDialog"},
        {"instant hint again", true, GameSettings::DialogType::FastHint, ""},
        {"a fast-hint reason never offers the preview bonus", true, GameSettings::DialogType::FastHint, ""},
        {"preview hint", true, GameSettings::DialogType::PreviewHint, "PhotoHintBonusDialog"},
        {"skip offers nothing", true, GameSettings::DialogType::Skip, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Promotions are switched on and never off again, so the case without them has to come
        // first.
        if (c.promotions) PromotionsOn();
        // A bonus dialog left from the case before would be mistaken for a new offer, so both
        // kinds are removed and a frame is run first.
        for (const char* name : {"InstantHintBonusDialog", "PhotoHintBonusDialog"})
            if (GameObject* old = GameObject::Find("Canvas/DialogCanvas")->FindChild(name))
                engine::Destroy(old);
        h.Step();
        Suggestion().OpenDialog(c.type);
        Suggestion().ButtonCancelPressed();
        h.Step();
        // The name is a std::string so that `==` compares the characters and not two pointers. An
        // empty `offered` equals neither name, so both dialogs must be absent.
        for (const std::string name : {"InstantHintBonusDialog", "PhotoHintBonusDialog"})
            EXPECT_EQ(GameObject::Find("Canvas/DialogCanvas")->FindChild(name) != nullptr, name == c.offered)
                << name;
        h.StepSeconds(SuggestDialogManager::closeSeconds + 0.1);
        EXPECT_FALSE(Shown("SuggestDialog"));
    }
    EXPECT_EQ(PlayerPrefs::GetInt("isInstantHintBonusShown"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("isPhotoHintBonusShown"), 1);
    // Over all six cases each bonus was opened exactly once, although the fast-hint reason was
    // declined three times with promotions on.
    EXPECT_EQ(Events("OpenInstantHintBonusDialog").size(), 1u);
    EXPECT_EQ(Events("OpenPhotoHintBonusDialog").size(), 1u);
}

TEST_F(OfferDialogsTest, TheBackKeyIsLaterInTheSuggestion) {
    Suggestion().OpenDialog(GameSettings::DialogType::PreviewHint);
    // The close function is called directly, with no key press simulated. The suggestion then
    // closes after the same delay as when "later" is pressed.
    game::HelpFunctions::CloseDialogsIfNeeded();
    h.StepSeconds(SuggestDialogManager::closeSeconds + 0.1);
    EXPECT_FALSE(Shown("SuggestDialog"));
}

TEST_F(OfferDialogsTest, RatingFollowsTheLinkOnceAndLaterOnlyCloses) {
    struct Case {
        const char* what;
        const char* url;
        bool rate;
        int rated;
        const char* event;
    };
    const Case cases[] = {
        {"rate", "https://example.org/rate", true, 1, "Rate"},
        {"rate without a store page", "", true, 0, ""},
        {"later", "https://example.org/rate", false, 0, "RateLater"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves the game marked as rated. Clearing the saved values and setting
        // the flag back lets the next case get its dialog.
        PlayerPrefs::DeleteAll();
        game::AppController::Instance->SetPlayerRatedGame(0);
        // The Kitchen's place stands in the middle of the list, so it must be found among other
        // entries and not just at the front.
        SetTag(game::TAGsManager::feature_ScenesWithRateDialog, "9,1,20"); // the Kitchen is place 1
        game::AppController::Instance->CheckRateDialog();
        auto& rate = Dialog<game::RatePanelManager>("RateDialog");
        // Set after the dialog is made and before the press, so one template serves the case with
        // a store page and the one without.
        rate.rateUrl = c.url;
        EXPECT_TRUE(Shown("RateDialog"));
        EXPECT_EQ(TextAt("RateDialog/Text"), "Rate us?");
        EXPECT_EQ(TextAt("RateDialog/Yes"), "Rate");
        EXPECT_EQ(TextAt("RateDialog/Later"), "Later");
        // Events and log lines of earlier cases remain, so the expectations below work on
        // differences from these counts.
        const size_t rates = Events("Rate").size(), laters = Events("RateLater").size();
        const int urls = UrlsOpened();
        if (c.rate)
            rate.Rate();
        else
            rate.CloseDialog();
        // `rated` is used twice: as the saved flag and as the number of links opened. An empty
        // link gives 0 for both, so pressing the button without a store page does not count as
        // rating.
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerRatedGame"), c.rated);
        EXPECT_EQ(UrlsOpened() - urls, c.rated);
        EXPECT_EQ(Events("Rate").size() - rates, std::string(c.event) == "Rate" ? 1u : 0u);
        EXPECT_EQ(Events("RateLater").size() - laters, std::string(c.event) == "RateLater" ? 1u : 0u);
        // Two looks around the end of the fade: 0.1 s before closeSeconds the dialog is still
        // there, and 0.2 s later, 0.1 s past it, it is gone.
        h.StepSeconds(game::RatePanelManager::closeSeconds - 0.1);
        EXPECT_TRUE(Shown("RateDialog")) << "it fades out first";
        h.StepSeconds(0.2);
        EXPECT_FALSE(Shown("RateDialog"));
        // Closing only hides the dialog. It is destroyed so that the next CheckRateDialog makes a
        // new one and the lookup by name cannot find the old one.
        engine::Destroy(rate.gameObject());
        h.Step();
    }
}

TEST_F(OfferDialogsTest, ATrialOfALockedLocationNeedsTheWholeVideo) {
    struct Case {
        const char* code;
        bool tried;
    };
    for (const Case c : {Case{"0", false}, Case{"1", true}}) {
        SCOPED_TRACE(c.code);
        sdk.videoCode = c.code;
        // What the map would have stored when the player picked the locked place. It is set again
        // on each pass, and the trial flag is cleared, so the second pass cannot inherit anything
        // from the first.
        game::PrefsTools::SceneLevelIndex() = 2;
        game::PrefsTools::CurrentLevelName() = "Kitchen";
        game::PrefsTools::IsTryPlayGame() = false;
        // Starting from zero makes the expected count the trial's own gift: 3 previews after a
        // whole video, 0 after one closed early.
        KivoPlayer::Current()->SetFeaturePreviewHint(0);
        GameObject* dialog = game::AppController::Instance->DisplayDialog("level_locked", "step_by_step_msg");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->FindChild("WatchAd")->activeSelf()) << "the locked notice offers the trial";
        dialog->GetComponent<game::MessageDialog>()->WatchAdButton();
        EXPECT_TRUE(Logged("观看广告，试玩关卡"));
        EXPECT_EQ(game::PrefsTools::IsTryPlayGame(), c.tried);
        EXPECT_EQ(Previews(), c.tried ? 3 : 0);
        h.StepSeconds(0.5);
        // A granted trial takes the message away, so `dialog` must not be touched after it. After
        // a refused one the message is still open and is destroyed by hand, so that the next pass
        // starts without it.
        EXPECT_EQ(GameObject::Find("Canvas/DialogCanvas/Dialog") != nullptr, !c.tried);
        if (!c.tried) engine::Destroy(dialog);
        h.Step();
    }
    EXPECT_EQ(ActiveScene(), "Kitchen") << "the trial loads the location the map remembered";
    GameObject* other =
        game::AppController::Instance->DisplayDialog("alert_error", "No internet connection!");
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->FindChild("WatchAd")->activeSelf()) << "other messages have no trial";
}

TEST_F(OfferDialogsTest, TheEnergyDialogsButtons) {
    auto& energy = Dialog<game::EnergyDialogManager>("EnergyDialog");
    // The dialog is inactive in the scene file and is opened directly here, with no energy
    // shortage played through.
    energy.gameObject()->SetActive(true);
    // The first close does not leave the dialog: it swaps page 1 for page 2.
    energy.CloseDialog();
    EXPECT_FALSE(Shown("EnergyDialog/Page1"));
    EXPECT_TRUE(Shown("EnergyDialog/Page2"));

    engine::PlatformSettings::Set("INTERNET", "none");
    energy.GetItButton("IAP_UnlimitedEnergy");
    EXPECT_TRUE(Logged("ERROR : Network Not Reachable"));
    EXPECT_NE(GameObject::Find("Canvas/DialogCanvas/Dialog"), nullptr) << "the player is told";
    // The purchase event belongs to a press that gets through, so the offline press must not
    // record one.
    EXPECT_TRUE(Events("PressBuyIAP_UnlimitedEnergy").empty());
    engine::PlatformSettings::Set("INTERNET", "wifi");
    energy.GetItButton("IAP_UnlimitedEnergy");
    // Exactly one event after two presses, the offline one and this one. ASSERT stops the test
    // here, because the next line reads element 0.
    ASSERT_EQ(Events("PressBuyIAP_UnlimitedEnergy").size(), 1u);
    EXPECT_EQ(Events("PressBuyIAP_UnlimitedEnergy")[0]["parameters"]["LevelIndex"], 1);

    // The energy dialog hides itself and opens the shop, which is told where it was opened from.
    energy.ButtonBuyPressed();
    EXPECT_FALSE(energy.gameObject()->activeSelf());
    GameObject* shop = GameObject::Find("Canvas/Shop");
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_TRUE(shop->GetComponent<game::ShopPanelManager>()->wasOpenedFromEnergyDialog);

    // The purchase button hid the dialog, so it is shown again before the menu button is tried.
    energy.gameObject()->SetActive(true);
    energy.MenuButton();
    // Pressed again before a frame has run, while the first load is still pending. The second
    // press must neither start another load nor record another event.
    energy.MenuButton();
    h.Step(3);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(Events("LoadMenuFromEnegryPanel").size(), 1u) << "pressed twice, loaded once";
}

} // namespace

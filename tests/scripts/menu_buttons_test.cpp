// The menu's buttons: play, the shop, the panels and their banner, back and close, the first
// closing of the menu over the map, the reset of all progress, the outside pages and exit.
#include "menus_fixture.h"

#include "app/analytics_manager.h"
#include "app/help_functions.h"
#include "scripts/main_menu_object_holder.h"
#include "scripts/menu_links.h"

#include "engine/io/player_prefs.h"
#include "engine/platform/application.h"

#include <fstream>
#include <nlohmann/json.hpp>

using engine::GameObject;
using engine::PlayerPrefs;
using game::MenuLinks;
using menus_test::FadeFake;
using menus_test::MenusFixture;

namespace {

// Each test enters the menu scene, presses a button through Buttons() and reads the result from
// the fakes, the sdk counters, the store or the log. Fade and On dereference what they find, so a
// wrong path or a missing component crashes the test instead of failing an expectation.
struct MenuButtonsTest : MenusFixture {
    static FadeFake& Fade(const std::string& path) { return *Object(path)->GetComponent<FadeFake>(); }
    template <class T> static T& On(const std::string& path) { return *Object(path)->GetComponent<T>(); }
    // The analytics events recorded in this run, by name.
    static std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> out;
        std::ifstream in(game::AnalyticsManager::RecordFile());
        for (std::string line; std::getline(in, line);) {
            // With exceptions off, a malformed line comes back as a discarded value and is
            // skipped, so one broken record does not end the search.
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (!event.is_discarded() && event["event"] == name) out.push_back(event);
        }
        return out;
    }
};

// The exit button and the canvas are checked too, so hiding more than the two named buttons fails
// here.
TEST_F(MenuButtonsTest, OnlyTheButtonsNamedForItHideOrShowThemselves) {
    EnterMenu();
    EXPECT_FALSE(Object("MenuCanvas/InfoButton")->activeSelf());
    EXPECT_FALSE(Object("MenuCanvas/ShopButton")->activeSelf());
    EXPECT_TRUE(Object("MenuCanvas/ExitButton")->activeSelf());
    EXPECT_TRUE(Object("MenuCanvas")->activeSelf());
}

TEST_F(MenuButtonsTest, PlayOpensTheNextLocation) {
    EnterMenu();
    // The store says 4 and the field is set to 0, so reaching C cannot rest on a value the field
    // held before.
    engine::PlayerPrefs::SetInt("MaxPlayedLevel", 4);
    App().maxPlayedLevel = 0;
    Buttons().PlayButton();
    Settle();
    EXPECT_EQ(ActiveScene(), "C");
}

TEST_F(MenuButtonsTest, TheShopOpensItselfThroughItsFadeAndIsCounted) {
    EnterMenu();
    Buttons().ShopButtonAt("DialogCanvas/Shop");
    EXPECT_EQ(On<menus_test::ShopFake>("DialogCanvas/Shop").opened, 1);
    EXPECT_TRUE(Object("DialogCanvas/Shop")->activeSelf());
    EXPECT_TRUE(Fade("DialogCanvas/Shop").resetPanel);
    EXPECT_TRUE(Fade("DialogCanvas/Shop").openPanel);
    auto events = Events("OpenShop");
    // Asserted, not just expected, because the next line indexes the first event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["LevelName"], "Map");
}

TEST_F(MenuButtonsTest, PanelsOpenThroughTheirFadeTheOptionsWithTheBannerTheStandWithAnAdvert) {
    EnterMenu();
    Buttons().OpenPanelAt("DialogCanvas/Options");
    EXPECT_TRUE(Object("DialogCanvas/Options")->activeSelf());
    EXPECT_TRUE(Fade("DialogCanvas/Options").openPanel);
    EXPECT_TRUE(Fade("DialogCanvas/Options").resetPanel) << "a panel faded out by Back would open unseen";
    EXPECT_TRUE(Logged("打开的面板的名称：Options"));
    EXPECT_EQ(sdk.bannersShown, 1);
    EXPECT_EQ(sdk.bannerMessage, "0");
    Buttons().OpenPanelAt("DialogCanvas/MainStandPanel");
    EXPECT_EQ(sdk.bannersShown, 1) << "the stand has no banner";
    // The two waits bracket the one-second delay: nothing after 0.5 s, one advert by 1.1 s.
    h.StepSeconds(0.5);
    EXPECT_EQ(sdk.interstitials, 0) << "the advert comes a second after the stand";
    h.StepSeconds(0.6);
    EXPECT_EQ(sdk.interstitials, 1);
}

TEST_F(MenuButtonsTest, BackFadesTheDialogAndClosesItHalfASecondLater) {
    EnterMenu();
    Buttons().OpenPanelAt("DialogCanvas/Options");
    Fade("DialogCanvas/Options").openPanel = false;
    Buttons().BackButtonAt("DialogCanvas/Options");
    EXPECT_TRUE(Fade("DialogCanvas/Options").hidePanel);
    EXPECT_EQ(sdk.bannersHidden, 1);
    // 0.4 s falls short of the half second and the further 0.2 s passes it, so closing too early
    // and not closing at all both fail.
    h.StepSeconds(0.4);
    EXPECT_TRUE(Object("DialogCanvas/Options")->activeSelf()) << "closed before its fade";
    h.StepSeconds(0.2);
    EXPECT_FALSE(Object("DialogCanvas/Options")->activeSelf());
}

TEST_F(MenuButtonsTest, TheBackKeyOnTheMenuPressesTheOptionsPanelsBackButton) {
    EnterMenu();
    Buttons().OpenPanelAt("DialogCanvas/Options");
    // No path is passed here, so the call has to find the open panel itself. The hidden banner and
    // the delayed closing are the same effects BackButtonAt has.
    game::HelpFunctions::CloseDialogsIfNeeded();
    h.StepSeconds(0.6);
    EXPECT_FALSE(Object("DialogCanvas/Options")->activeSelf());
    EXPECT_EQ(sdk.bannersHidden, 1);
}

TEST_F(MenuButtonsTest, ClosingTheMenuTheFirstTimeLetsTheMapsScriptGoOn) {
    EnterMenu();
    auto& app = App();
    // Both values matter: the map's script is built only on a first closing with the map not
    // skipped. The closing clears firstOpenMenu, which is why the second one below leaves the
    // count at 1.
    app.isSkipMap = false;
    app.firstOpenMenu = true;
    GameObject* menu = Object("DialogCanvas/MenuPanel");
    menu->SetActive(true);
    Buttons().CloseMenuButtonAt("DialogCanvas/MenuPanel");
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FALSE(app.firstOpenMenu);
    EXPECT_FALSE(app.showMenu);
    EXPECT_TRUE(Object("PrescriptCanvas")->activeSelf());
    EXPECT_EQ(On<menus_test::LoaderFake>("PrescriptCanvas/Panel").built, 1);
    menu->SetActive(true);
    Buttons().CloseMenuButtonAt("DialogCanvas/MenuPanel");
    EXPECT_EQ(On<menus_test::LoaderFake>("PrescriptCanvas/Panel").built, 1) << "the script was built again";
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(MenuButtonsTest, ClosingTheMenuWithoutTheHolderOrWithTheMapSkippedJustHides) {
    struct Case {
        const char* what;
        bool holder;
        bool skipMap;
    };
    // Each row breaks one condition and keeps the other: the first lacks the holder with the map
    // not skipped, the second has the holder but skips the map. The scene is entered anew each
    // round, so the menu pointer has to be looked up again inside the loop.
    for (const Case c : {Case{"no holder", false, false}, Case{"the map skipped", true, true}}) {
        SCOPED_TRACE(c.what);
        EnterMenu(c.holder);
        App().isSkipMap = c.skipMap;
        App().firstOpenMenu = true;
        GameObject* menu = Object("DialogCanvas/MenuPanel");
        menu->SetActive(true);
        Buttons().CloseMenuButtonAt("DialogCanvas/MenuPanel");
        EXPECT_FALSE(menu->activeSelf());
        // The first closing is not used up when the script could not go on.
        EXPECT_TRUE(App().firstOpenMenu);
        EXPECT_FALSE(Object("PrescriptCanvas")->activeSelf());
        EXPECT_EQ(On<menus_test::LoaderFake>("PrescriptCanvas/Panel").built, 0);
    }
}

TEST_F(MenuButtonsTest, TheResetEmptiesTheStoreRedrawsEveryLevelButtonAndClosesTheBubbles) {
    EnterMenu();
    auto& app = App();
    // The values set here all differ from those expected after the reset: levels 6 and 5 must both
    // become 2, and firstOpenMenu must turn from false to true. A reset that skipped one of them
    // would show.
    PlayerPrefs::SetInt("Stars_L2", 3);
    PlayerPrefs::SetInt("routeStepIndex", 4);
    app.SetMaxPlayedLevel(6);
    app.SetLastPlayedLevel(5);
    app.firstOpenMenu = false;
    GameObject* dialog = Object("DialogCanvas/ResetDialog");
    dialog->SetActive(true);
    Buttons().ClearPrefsAt("DialogCanvas/ResetDialog");
    EXPECT_FALSE(PlayerPrefs::HasKey("Stars_L2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("routeStepIndex"));
    EXPECT_EQ(app.MaxPlayedLevel(), 2);
    EXPECT_EQ(app.LastPlayedLevel(), 2);
    EXPECT_TRUE(app.firstOpenMenu);
    EXPECT_EQ(On<menus_test::LevelFake>("Map/Scroll/SelectLevels/Workshop").updates, 1);
    EXPECT_EQ(On<menus_test::LevelFake>("Map/Scroll/SelectLevels/Kitchen").updates, 1)
        << "a hidden level button kept its old look";
    EXPECT_TRUE(Fade("DialogCanvas/ResetDialog").hidePanel);
    // The bubbles are looked up a frame later, when their removal has taken effect. One sits
    // directly under the canvas and the other deeper, under Bar, so a search of direct children
    // alone would fail.
    h.Step();
    EXPECT_EQ(Object("MenuCanvas/Hint"), nullptr) << "a bubble stayed";
    EXPECT_EQ(Object("MenuCanvas/Bar/Tip"), nullptr) << "a bubble stayed";
    // The dialog closes after its fade like any other, so the wait has to exceed half a second.
    h.StepSeconds(0.6);
    EXPECT_FALSE(dialog->activeSelf());
}

TEST_F(MenuButtonsTest, TheRatingPageMarksTheGameRatedOnlyWhenThereIsOne) {
    EnterMenu();
    auto& app = App();
    // The empty page is tried first because the rating goes from 0 to 1; after a successful press,
    // an unchanged 1 would prove nothing about the empty case.
    MenuLinks::Current().ratePage[0].clear();
    Buttons().LikeButton();
    EXPECT_TRUE(Logged("ERROR:: no url to open"));
    EXPECT_EQ(app.PlayerRatedGame(), 0);
    EXPECT_FALSE(Logged("Open rate url: "));
    MenuLinks::Current().ratePage[0] = "https://example.org/rate";
    Buttons().LikeButton();
    EXPECT_EQ(app.PlayerRatedGame(), 1);
    EXPECT_TRUE(Logged("Open rate url: https://example.org/rate"));
}

TEST_F(MenuButtonsTest, MoreGamesOpensTheDevelopersPageOfTheStore) {
    using Store = game::GameSettings::AndroidSubPlatform;
    struct Case {
        Store store;
        const std::string& url;
    };
    EnterMenu();
    const Case cases[] = {
        {Store::GooglePlay, game::GameSettings::moreGamesURLGooglePlay},
        {Store::SamsungGalaxyApps, game::GameSettings::moreGamesURLSamsung},
        {Store::Amazon, game::GameSettings::moreGamesURLAmazon},
        {Store::AmazonUnderground, game::GameSettings::moreGamesURLAmazon},
    };
    // The platform is switched before each press, so the same button has to pick its page at the
    // time of the call. Both Amazon stores expect the same address.
    for (const auto& c : cases) {
        App().subPlatform = c.store;
        Buttons().MoreGamesButton();
        EXPECT_TRUE(Logged("Open more games url: " + c.url)) << static_cast<int>(c.store);
    }
    // Each page is one the link opener takes.
    for (const auto& c : cases)
        EXPECT_TRUE(engine::Application::IsOpenableUrl(c.url)) << c.url;
    EXPECT_TRUE(engine::Application::IsOpenableUrl(MenuLinks::Product().socialPage));
    // Every entry is emptied, so the result does not depend on the store left selected by the
    // loop. A count of exactly 1 also shows that none of the four earlier presses logged this
    // error.
    MenuLinks::Current().developerPage.fill("");
    Buttons().MoreGamesButton();
    EXPECT_EQ(LogCount("ERROR:: no url to open"), 1);
}

// The exit is counted by the sdk fake, so the test can check that the request reached it.
TEST_F(MenuButtonsTest, ExitLeavesThroughThePublishersSdk) {
    EnterMenu();
    Buttons().ExitButton();
    EXPECT_EQ(sdk.exits, 1);
}

} // namespace

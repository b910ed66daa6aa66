// A change of scene: one load per request, where a load really goes (the loading screen for
// a due script, the menu past the last location), the offer dialogs that may come first, and
// the activity indicator shown meanwhile.
#include "flow_fixture.h"

#include "app/help_functions.h"
#include "app/kivo_player.h"

#include "engine/io/player_prefs.h"

using app_test::FlowFixture;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Sends requests for a scene and checks which scene is really loaded, what is stored on the way
// and what the player sees meanwhile. Request only starts the change, and Settle lets it finish,
// so checks placed between the two see the state during a load. While loadSceneInProgress is set,
// further requests are dropped. Level numbers are scene positions plus one: 1 is the menu, 2 to 7
// are the locations A to F, and 8 is the loading screen.
struct SceneFlowTest : FlowFixture {
    std::vector<std::string> loads;
    // Names are added in the order of loading, so an unwanted second load shows as a second entry.
    // The listener captures the fixture and is not removed here.
    void CountLoads() {
        h.engine().scenes().sceneLoaded.AddListener([this](engine::Scene& s) { loads.push_back(s.name()); });
    }
};

TEST_F(SceneFlowTest, TwoRequestsInOneFrameLoadOnce) {
    Boot();
    struct {
        const char* what;
        int first, second;
        const char* loaded;
    } cases[] = {
        {"the same location twice", 5, 5, "D"},
        {"another location while the first is under way", 5, 6, "D"},
        {"the menu while a location is under way", 3, 1, "B"},
    };
    CountLoads();
    for (auto& c : cases) {
        loads.clear();
        Request(c.first);
        Request(c.second);
        // Checked before the load finishes: after requests for 5 and then 6 the remembered number
        // is still 5, so the later request left no trace.
        EXPECT_EQ(App().LevelToLoad(), c.first) << c.what << ": the dropped request is not remembered";
        Settle();
        EXPECT_EQ(loads, std::vector<std::string>{c.loaded}) << c.what;
        EXPECT_FALSE(App().loadSceneInProgress) << c.what << ": the next request is taken again";
    }
}

TEST_F(SceneFlowTest, ARouteLocationNameWinsOverTheNumber) {
    RouteXml(R"(<route><routePoint step="one" location="A"/></route>)");
    Boot();
    // The number 0 is replaced by the one that belongs to the name: E is remembered as level 6.
    Request(0, "E");
    Settle();
    EXPECT_EQ(ActiveScene(), "E");
    EXPECT_EQ(App().LevelToLoad(), 6);
}

TEST_F(SceneFlowTest, TheLoadWaitsAMomentBeforeTheSceneGoes) {
    Boot();
    Request(4);
    // Three steps must stay shorter than the wait, or the scene could already have changed and the
    // check would lose its meaning.
    h.Step(3);
    EXPECT_NE(ActiveScene(), "C") << "a tenth of a second for the activity indicator comes first";
    EXPECT_TRUE(App().loadSceneInProgress);
    Settle();
    EXPECT_EQ(ActiveScene(), "C");
}

TEST_F(SceneFlowTest, TheHelperCallbackResumesTheLastAcceptedRequest) {
    Boot();
    Develop();
    // Sets the field directly, without a request, so the callback can take its target from nowhere
    // else.
    App().levelToLoad = 6;
    App().HelperCallbackLoadLevel();
    Settle();
    EXPECT_EQ(ActiveScene(), "E");
    EXPECT_TRUE(Logged("KIVO AppController : helperCallbackLoadLevel6"));
    EXPECT_TRUE(Logged("KIVO AppController : SafeApplicationLoadLevel6"));
}

TEST_F(SceneFlowTest, WhereALoadGoes) {
    auto& app = Boot();
    Develop();
    // A target is either an index with an empty name or the index -1 with a scene name. Level 9
    // turns into the menu when the last played game level is 2, but stays 9 when that level is 9
    // as well.
    struct {
        int levelNum;
        int lastPlayedGameLevel;
        int index;
        const char* name;
    } cases[] = {
        {1, 2, 1, ""}, {5, 2, 5, ""},
        {8, 2, 8, ""}, {9, 2, -1, "MainMenu"}, // one past the loading screen: the last location was played
        {9, 9, 9, ""},                         // unless that is where the player last played
    };
    for (auto& c : cases) {
        app.SetLastPlayedGameLevel(c.lastPlayedGameLevel);
        // The message is expected only in the row that goes to the menu, so lines logged by
        // earlier rows must be gone.
        h.log().Clear();
        auto target = app.DecideLoadTarget(c.levelNum);
        EXPECT_EQ(target.index, c.index) << c.levelNum;
        EXPECT_EQ(target.name, c.name) << c.levelNum;
        EXPECT_EQ(Logged("This was last playable level"), std::string(c.name) == "MainMenu") << c.levelNum;
    }
}

TEST_F(SceneFlowTest, AfterTheRouteTheFinalScriptPlaysBeforeAnyScene) {
    RouteXml(R"(<route><routePoint step="one" location="A"/><routePoint step="two" location="B"/></route>)");
    PlayerPrefs::SetString("routeStep", "routeEnded");
    // The index equals the two points of the route; a smaller one would look like a route that has
    // grown, and the story would resume instead of being over.
    PlayerPrefs::SetInt("routeStepIndex", 2);
    Boot();
    // The loading screen takes the place of the requested scene, yet the request is still recorded
    // as last played. Asking for the menu is the exception and leaves the 6 of the row before.
    // Going from 6 to 3 is accepted, so a lower location may replace a higher one.
    struct {
        const char* what;
        int finalScriptShown; // -1: absent
        int levelNum;
        const char* loaded;
        int lastPlayedLevel;
    } cases[] = {
        {"a location, the final script not shown", -1, 4, "LoadScreen", 4},
        {"another location", -1, 6, "LoadScreen", 6},
        {"the menu too", -1, 1, "LoadScreen", 6},
        {"shown as 0 is not shown", 0, 3, "LoadScreen", 3},
        {"once shown, the location itself", 1, 4, "C", 4},
    };
    for (auto& c : cases) {
        // A missing key and a stored 0 are separate cases that must behave alike, so -1 removes
        // the key.
        if (c.finalScriptShown < 0)
            PlayerPrefs::DeleteKey("finalScriptShown");
        else
            PlayerPrefs::SetInt("finalScriptShown", c.finalScriptShown);
        Request(c.levelNum);
        Settle();
        EXPECT_EQ(ActiveScene(), c.loaded) << c.what;
        EXPECT_EQ(App().LastPlayedLevel(), c.lastPlayedLevel) << c.what;
    }
}

// --- offer dialogs ---

struct OfferCase {
    const char* what;
    // Text of the showPromo tag; upper or lower case makes no difference.
    const char* showPromo;
    bool fastHint;
    bool skipPromo;
    // Whether the app is told the path of the dialog template. The file itself is written for
    // every case.
    bool withTemplate;
    bool opens;
};

// Scene D gets the DialogCanvas under which the dialog is looked for, so a case without a dialog
// cannot be blamed on a missing parent.
struct OfferTest : FlowFixture, ::testing::WithParamInterface<OfferCase> {
    void SetUp() override {
        FlowFixture::SetUp();
        Scene("D", R"(<object name="DialogCanvas"/>)");
        h.WriteContent("Templates/Offer.xml", R"(<object name="Offer"/>)");
    }
};

// Leaving the location at position 4 (level number 5) for the next one.
TEST_P(OfferTest, LeavingTheFourthLocation) {
    const OfferCase& c = GetParam();
    auto& app = Boot();
    Develop();
    SetTag(game::TAGsManager::showPromo, c.showPromo);
    if (c.fastHint) PlayerPrefs::SetInt(game::KivoPlayer::FeatureId_FastHint, 1);
    if (c.withTemplate) app.hintBonusDialogTemplate = "Templates/Offer";
    // The offer depends on the scene being left, so D must be active before level 6 is requested.
    Enter("D");
    Request(6, "", c.skipPromo);
    Settle();
    GameObject* dialog = GameObject::Find("DialogCanvas/InstantHintBonusDialog");
    if (!c.opens) {
        EXPECT_EQ(ActiveScene(), "E");
        // An offer that was not made must not be marked as shown, or the player would lose it.
        EXPECT_FALSE(PlayerPrefs::HasKey("isInstantHintBonusShown"));
        EXPECT_FALSE(Logged("OpenInstantHintBonusDialog"));
        return;
    }
    ASSERT_NE(dialog, nullptr) << h.Problems();
    EXPECT_EQ(ActiveScene(), "D") << "no scene is loaded while the offer is open";
    EXPECT_FALSE(app.loadSceneInProgress) << "the dialog asks again when it closes";
    EXPECT_EQ(PlayerPrefs::GetInt("isInstantHintBonusShown", 0), 1);
    EXPECT_TRUE(
        Logged("Log Event OpenInstantHintBonusDialog with parameters:\n{LevelName, D}\n{LevelIndex, 4}\n"));
    // The dialog's own button asks again: the offer is not made twice.
    Request(6);
    EXPECT_TRUE(app.loadSceneInProgress);
    Settle();
    EXPECT_EQ(ActiveScene(), "E");
}

// The first case meets every condition. Each other case changes a single input, so a failure
// points at the condition responsible.
INSTANTIATE_TEST_SUITE_P(
    Offers, OfferTest,
    ::testing::Values(OfferCase{"promotion on, a fresh store", "true", false, false, true, true},
                      OfferCase{"promotion read without case", "TRUE", false, false, true, true},
                      OfferCase{"promotion off", "False", false, false, true, false},
                      OfferCase{"the player has fast hints", "true", true, false, true, false},
                      OfferCase{"the request skips offers", "true", false, true, true, false},
                      OfferCase{"no dialog template: the scene loads", "true", false, false, false, false}));

TEST_F(SceneFlowTest, WithoutItsTemplateTheOfferSaysSoAndTheSceneLoads) {
    Boot();
    // The canvas and the promotion are in place, so the missing template path is all that stops
    // the offer. Develop is not called, so the warning has to appear in an ordinary run too.
    Scene("D", R"(<object name="DialogCanvas"/>)");
    SetTag(game::TAGsManager::showPromo, "true");
    Enter("D");
    Request(6);
    Settle();
    EXPECT_EQ(ActiveScene(), "E");
    EXPECT_TRUE(
        h.log().Contains(engine::LogLevel::Warning,
                         "KIVO AppController : the application object has no hintBonusDialogTemplate; "
                         "MoveToLevel - the offer InstantHintBonusDialog is skipped and the scene loads"));
}

TEST_F(SceneFlowTest, LeavingTheLoadingScreenOffersTheLastDialogOnce) {
    auto& app = Boot();
    Develop();
    h.WriteContent("Templates/Offer.xml", R"(<object name="Offer"/>)");
    app.hintBonusDialogTemplate = "Templates/Offer";
    Scene("LoadScreen", R"(<object name="DialogCanvas"/>)");
    SetTag(game::TAGsManager::showPromo, "true");
    Enter("LoadScreen");
    Request(1);
    Settle();
    EXPECT_NE(GameObject::Find("DialogCanvas/LastDialog"), nullptr);
    EXPECT_EQ(ActiveScene(), "LoadScreen");
    // The loading screen has level number 8, which is reported as index 7.
    EXPECT_TRUE(
        Logged("Log Event OpenLastDialog with parameters:\n{LevelName, LoadScreen}\n{LevelIndex, 7}\n"));
    // The same request again: the last dialog has had its turn, so the menu is loaded this time.
    Request(1);
    Settle();
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(SceneFlowTest, LeavingTheLoadingScreenWithoutPromotionCountsTheLastDialogAsShown) {
    Boot();
    Enter("LoadScreen");
    Request(1);
    // Checked before Settle, so the mark must be stored by the request itself and not after the
    // menu has loaded.
    EXPECT_EQ(PlayerPrefs::GetInt("isLastDialogShown", 0), 1);
    Settle();
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

// --- the activity indicator ---

TEST_F(SceneFlowTest, TheLoadShowsTheInSceneIndicatorElseTheMenusOwn) {
    Scene(
        "A",
        R"(<object name="Buttons"><PanelIndicator/></object><object name="Holder"><MenuIndicator/></object>)");
    Scene("B", R"(<object name="Holder"><MenuIndicator/></object>)");
    Scene("MainMenu", R"(<object name="Holder"><MenuIndicator/></object>)");
    Boot();
    // A has both indicators, and only the panel's may show. The menu and B have the same holder,
    // but it shows only on the menu.
    struct {
        const char* scene;
        int panelShown; // -1: the scene has none
        int menuShown;
    } cases[] = {
        {"A", 1, 0},         // the in-scene panel's wins
        {"MainMenu", -1, 1}, // on the menu its holder's
        {"B", -1, 0},        // elsewhere the menu holder's stays hidden
    };
    for (auto& c : cases) {
        Enter(c.scene);
        Request(7);
        // Looked up before Settle, because scene F then replaces the scene that holds these
        // objects.
        auto* panel = Find<app_test::PanelIndicator>("Buttons");
        auto* menu = Find<app_test::MenuIndicator>("Holder");
        // The value -1 separates a scene without the indicator from one where it is present but
        // hidden.
        EXPECT_EQ(panel ? panel->shown : -1, c.panelShown) << c.scene;
        EXPECT_EQ(menu ? menu->shown : -1, c.menuShown) << c.scene;
        Settle();
        EXPECT_EQ(ActiveScene(), "F");
    }
}

} // namespace

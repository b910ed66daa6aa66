// The in-scene menu and the ways out of a play scene: the drawer, the confirmation for leaving,
// the end-screen buttons with their analytics, and the gamepad and Escape shortcuts.
#include "hints_fixture.h"

#include "app/gui_parameters.h"
#include "app/kivo_player.h"
#include "engine/core/rect_transform.h"
#include "play/text_panel_worker.h"

#include <functional>

using game::GameButtonsPanel;
using game::GameButtonsScrollBar;
using hints_test::Controls;

namespace {

// Drives the panel's dialogs, its sliding drawer, the key shortcuts and the buttons that leave the
// scene. Buttons are pressed by calling the panel's methods, shortcuts by releasing a key. Fades
// and drawer moves take time, so the tests step past their length before they look at the result.
// Leaving is read from the app controller, where levelToLoad stays 0 until a way out is taken.
// PlayWith comes first, and its options decide which dialogs the scene has.
struct SceneMenuTest : hints_test::HintsFixture {
    static bool Shown(const char* path) { return Find(path) != nullptr; }
    // Find does not return an object that is switched off, so a closed dialog is reached as a
    // child of GUIControls, which is on.
    static engine::GameObject* Hidden(const char* name) { return Find("GUIControls")->FindChild(name); }
    // The pause is read from the score timer's flag. Here and in WordsLit the find logic is
    // dereferenced unchecked, so a scene must be playing.
    static bool Paused() { return game::GameLogicFind::Instance->pauseScoreTimer; }
    static bool WordsLit() { return game::GameLogicFind::Instance->Panel()->wordsIsHighlighted; }
};

TEST_F(SceneMenuTest, EscapeClosesTheOptionsFirstAndThenAsksBeforeLeaving) {
    PlayWith({.confirm = true, .options = true});
    Panel().OpenPanel(Hidden("Options"));
    ASSERT_TRUE(Shown("GUIControls/Options"));
    EXPECT_TRUE(Paused());

    ReleaseKey("Escape");
    EXPECT_FALSE(Shown("GUIControls/ConfirmDialog")) << "the options go first";
    // The pause ends with the key itself, while the options stay on screen until their fade is
    // over.
    EXPECT_FALSE(Paused());
    // The extra 0.05 seconds carry the clock past the frame in which the fade ends.
    h.StepSeconds(GameButtonsPanel::panelCloseSeconds + 0.05);
    EXPECT_FALSE(Shown("GUIControls/Options")) << "hidden once its fade is over";

    ReleaseKey("Escape");
    EXPECT_TRUE(Shown("GUIControls/ConfirmDialog"));
    EXPECT_TRUE(Paused());
    // Two panels were opened so far, the options by OpenPanel and the confirmation by Escape, and
    // each opening logs this line once.
    EXPECT_EQ(LogCount("Ignore Clicking Find: True"), 2);

    Panel().OpenPanel(Hidden("Options"));
    ReleaseKey("Escape");
    EXPECT_TRUE(Shown("GUIControls/ConfirmDialog")) << "with both shown Escape does nothing";
    EXPECT_TRUE(Shown("GUIControls/Options"));
    Panel().ClosePanel(Hidden("Options"));
    h.StepSeconds(GameButtonsPanel::panelCloseSeconds + 0.05);

    // With the confirmation alone on screen, Escape closes it, so the key both opens and closes
    // that dialog.
    ReleaseKey("Escape");
    h.StepSeconds(GameButtonsPanel::panelCloseSeconds + 0.05);
    EXPECT_FALSE(Shown("GUIControls/ConfirmDialog"));
    EXPECT_FALSE(Paused());
}

TEST_F(SceneMenuTest, APanelOpenedAgainWhileItClosesStays) {
    PlayWith({.options = true});
    engine::GameObject* options = Hidden("Options");
    Panel().OpenPanel(options);
    Panel().ClosePanel(options);
    // This wait has to be shorter than panelCloseSeconds; otherwise the first close would be
    // finished and the panel would not be reopened during its fade.
    h.StepSeconds(0.2);
    Panel().OpenPanel(options);
    // The first close would have hidden the panel panelCloseSeconds - 0.2 after the reopening.
    // This wait runs past that moment, so a hide still pending would show.
    h.StepSeconds(GameButtonsPanel::panelCloseSeconds + 0.1);
    EXPECT_TRUE(Shown("GUIControls/Options")) << "the first close's hide is forgotten";
    Panel().ClosePanel(options);
    h.StepSeconds(GameButtonsPanel::panelCloseSeconds + 0.1);
    EXPECT_FALSE(Shown("GUIControls/Options"));
}

TEST_F(SceneMenuTest, EscapeWaitsForBothTheConfirmationAndTheOptions) {
    PlayWith({.confirm = true});
    // The scene has a confirmation but no options. Escape needs both to act, whereas Menu asks
    // with the confirmation alone.
    ReleaseKey("Escape");
    EXPECT_FALSE(Shown("GUIControls/ConfirmDialog"));
    EXPECT_EQ(App().levelToLoad, 0) << "and nothing leaves either";
}

TEST_F(SceneMenuTest, GamepadButtons) {
    PlayWith({.confirm = true});
    Release("Gamepad_B");
    EXPECT_FALSE(Shown("GUIControls/ConfirmDialog")) << "B with the drawer closed does nothing";

    Release("Gamepad_X");
    // A game starts with 3 plain hints, so one press leaves 2.
    EXPECT_EQ(game::PrefsTools::GetHint(), 2) << "X is the hint button";
    Release("Gamepad_Y");
    EXPECT_TRUE(WordsLit()) << "Y is the scope";

    Panel().ToggleMenu();
    Release("Gamepad_Menu");
    EXPECT_FALSE(Shown("GUIControls/ConfirmDialog")) << "not while the drawer moves";
    // The drawer must come to rest first, since a shortcut for leaving is ignored while it moves.
    h.StepSeconds(GameButtonsPanel::drawerMoveSeconds + 0.05);
    Release("Gamepad_B");
    EXPECT_TRUE(Shown("GUIControls/ConfirmDialog")) << "B with the drawer open: the way out";
    EXPECT_FALSE(WordsLit());
}

TEST_F(SceneMenuTest, NoShortcutWhileTheEndScreenIsUp) {
    PlayWith({.confirm = true});
    // A bare object with this name is enough for the shortcuts to treat the end screen as up.
    engine::GameObject::Create("EndScreen");
    // Gamepad_B is not in the list because it does nothing with the drawer closed anyway.
    for (const char* button : {"Gamepad_Menu", "Gamepad_X", "Gamepad_Y"})
        Release(button);
    EXPECT_FALSE(Shown("GUIControls/ConfirmDialog"));
    EXPECT_EQ(game::PrefsTools::GetHint(), 3);
    EXPECT_FALSE(WordsLit());
}

TEST_F(SceneMenuTest, TheDrawerIgnoresTogglesWhileItMovesAndHidesOnceClosed) {
    PlayWith({});
    GameButtonsPanel& panel = Panel();
    panel.CloseMenuIfNeeded();
    EXPECT_FALSE(panel.moveScrollBar) << "a closed drawer is not closed again";
    panel.ToggleMenu();
    // drawerOpen tells where the drawer is heading, not where it is: it changes as the move
    // starts, while moveScrollBar stays set until the move is over. That is why a closing drawer
    // is already not open but still shown.
    EXPECT_TRUE(panel.drawerOpen);
    EXPECT_TRUE(Shown("GUIControls/GuiPanel/Drawer"));
    panel.ToggleMenu();
    panel.CloseMenuIfNeeded();
    EXPECT_TRUE(panel.drawerOpen) << "ignored while it moves";
    h.StepSeconds(GameButtonsPanel::drawerMoveSeconds + 0.05);
    EXPECT_FALSE(panel.moveScrollBar);
    panel.CloseMenuIfNeeded();
    EXPECT_FALSE(panel.drawerOpen);
    EXPECT_TRUE(Shown("GUIControls/GuiPanel/Drawer")) << "shown while it closes";
    h.StepSeconds(GameButtonsPanel::drawerMoveSeconds + 0.05);
    EXPECT_FALSE(Shown("GUIControls/GuiPanel/Drawer"));

    // A hint closes an open drawer.
    panel.ToggleMenu();
    // A moving drawer ignores a request to close, so it has to be fully open before the hint is
    // pressed.
    h.StepSeconds(GameButtonsPanel::drawerMoveSeconds + 0.05);
    panel.OnHitButton();
    EXPECT_FALSE(panel.drawerOpen);
}

TEST_F(SceneMenuTest, TheDrawerSitsAboveTheMenuButtonKeepingItsShape) {
    PlayWith({});
    Panel().ToggleMenu();
    h.Step(2);
    const engine::RectTransform* drawer = Find("GUIControls/GuiPanel/Drawer")->rectTransform();
    const float m = game::GUIParameters::Instance->minZoom;
    const engine::Rect area = Find("GUIControls/GuiPanel")->rectTransform()->rect();
    // The menu button is 80 wide at the left edge: the drawer 2.4 buttons wide, centred 1.28 in.
    EXPECT_FLOAT_EQ(drawer->sizeDelta.x, 192);
    // The height follows from the width by the shape 180 to 118: 192 * 118 / 180 is about 125.87.
    EXPECT_NEAR(drawer->sizeDelta.y, 192 * 118.0f / 180, 1e-3);
    const engine::Vector3 lowerLeft = drawer->GetLocalCorners()[0];
    // Corner 0 is in the drawer's own space. LocalToParent takes it into the panel's space, and
    // taking off area.min() measures it from the panel's lower left corner.
    const engine::Vector2 inPanel = drawer->LocalToParent().Apply({lowerLeft.x, lowerLeft.y}) - area.min();
    // The centre lies at 80 * 1.28 = 102.4 and half the width is 96, so the left edge is 6.4 from
    // the panel's edge.
    EXPECT_NEAR(inPanel.x, 80 * 1.28f - 96, 1e-3);
    EXPECT_NEAR(inPanel.y, area.height * (1 - m), 1e-3) << "its lower edge on the HUD's upper edge";
    EXPECT_TRUE(GameButtonsScrollBar::Instance->startEnds);
}

TEST(PopupMenuPlacement, FromTheMenuButtonsPlaceAndSize) {
    // The anchor's height is 1 - 0.8 = 0.2. Across, the popup is centred on the button at 10 + 80
    // * 0.5 = 50. Its width is half the button's, 40, and its height keeps the 180 x 120 shape: 40
    // * 120 / 180, about 26.67.
    const auto p = GameButtonsScrollBar::PlaceBeside(10, 80, 0.8f, {180, 120}, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(p.anchor.x, 0);
    EXPECT_FLOAT_EQ(p.anchor.y, 0.2f);
    EXPECT_FLOAT_EQ(p.anchoredPosition.x, 50);
    EXPECT_FLOAT_EQ(p.anchoredPosition.y, -120);
    EXPECT_FLOAT_EQ(p.size.x, 40);
    EXPECT_FLOAT_EQ(p.size.y, 40 * 120.0f / 180);
}

TEST_F(SceneMenuTest, TheMenuAsksFirstWhenThereIsAConfirmation) {
    PlayWith({.confirm = true});
    // Lights the words first, so that there is something for Menu to put out.
    Panel().OnButtonClickScope();
    Panel().Menu();
    EXPECT_TRUE(Shown("GUIControls/ConfirmDialog"));
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(WordsLit());
    EXPECT_EQ(App().levelToLoad, 0);
    Panel().ClosePanel(Hidden("ConfirmDialog"));
    EXPECT_FALSE(Paused()) << "the game goes on at once";
    EXPECT_EQ(LogCount("Ignore Clicking Find: False"), 1);
}

// Each way out, on a fresh scene: where it goes and what it records.
struct WayOut {
    const char* name;
    // Left empty in a row that needs no preparation. The test checks it before the call, because
    // calling an empty std::function throws.
    std::function<void(game::AppController&)> setUp;
    std::function<void()> press;
    // The build index asked for: 2 is the scene being played, 3 the one after it, and 1 is where
    // the map and the main menu lead.
    int level;
    const char* event; // "" for none
    bool interstitial;
};

// Each row gets a scene of its own. A press starts a load, and while a scene loads Replay and Next
// do nothing, so rows could not share one.
struct WayOutTest : hints_test::HintsFixture, ::testing::WithParamInterface<WayOut> {};

TEST_P(WayOutTest, GoesWhereItLeadsAndRecordsIt) {
    const WayOut& w = GetParam();
    PlayWith({});
    game::AppController& app = App();
    if (w.setUp) w.setUp(app);
    game::KivoPlayer::Current()->SetFeaturePreviewHint(1);
    w.press();
    EXPECT_EQ(app.levelToLoad, w.level);
    EXPECT_TRUE(app.loadSceneInProgress);
    const auto names = EventNames();
    // Looks at the first character: an empty string begins with its closing zero, and such a row
    // demands that no event is recorded.
    if (*w.event) {
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0], w.event);
    } else {
        EXPECT_TRUE(names.empty());
    }
    // No adverts are bound in the test, so a request shows only as this log line, once if the way
    // out asks for an interstitial and otherwise not at all.
    EXPECT_EQ(LogCount("FindHooks : showInterstitial (adverts) not bound"), w.interstitial ? 1 : 0)
        << "the interstitial is asked for";
}

// Next appears twice because isSkipMap decides its way: straight on to 3 without event or
// interstitial, or back to the map at 1 with both. GoogleTest builds the test names from the row
// names, so these must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    InSceneControls, WayOutTest,
    ::testing::Values(
        WayOut{"Replay", {}, [] { GameButtonsPanel::Instance->Replay(); }, 2, "ReplayLevel", true},
        WayOut{"NextWithTheMapSkipped", [](game::AppController& a) { a.isSkipMap = true; },
               [] { GameButtonsPanel::Instance->Next(); }, 3, "", false},
        WayOut{"NextBackToTheMap", [](game::AppController& a) { a.isSkipMap = false; },
               [] { GameButtonsPanel::Instance->Next(); }, 1, "LoadMenu", true},
        WayOut{"MenuAfterTheLevelsEnd",
               {},
               [] { GameButtonsPanel::Instance->MenuButtonClickAfterLevelEnd(); },
               1,
               "LoadMenuAfterEndLevel",
               false},
        WayOut{"MenuWithoutAConfirmation", {}, [] { GameButtonsPanel::Instance->Menu(); }, 1, "", true},
        WayOut{"MainMenu", {}, [] { GameButtonsPanel::Instance->OpenMainMenu(); }, 1, "", false},
        WayOut{"MapEntry",
               {},
               [] {
                   GameButtonsPanel::Instance->ToggleMenu(); // the entry is on the drawer
                   GameButtonsScrollBar::Instance->MapInGame();
               },
               1,
               "LoadMenuBeforeEndLevel",
               true}),
    [](const ::testing::TestParamInfo<WayOut>& param) { return std::string(param.param.name); });

TEST_F(SceneMenuTest, ReplayRecordsTheSceneAndGivesThreePreviewsAgain) {
    PlayWith({});
    // Lowered to 1 first; from the 3 of a fresh game the refill could not be seen.
    game::KivoPlayer::Current()->SetFeaturePreviewHint(1);
    Panel().Replay();
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["LevelName"], "Kitchen");
    EXPECT_EQ(events[0]["parameters"]["LevelIndex"], 2) << "the build index itself";
    EXPECT_EQ(events[0]["parameters"]["From"], "WinScreen Replay");
    EXPECT_EQ(game::KivoPlayer::Current()->FeaturePreviewHint(), 3);
    EXPECT_EQ(LogCount("GameButtonsPanel : Replay"), 1);
}

TEST_F(SceneMenuTest, OpenMainMenuAsksForTheMenuScreen) {
    PlayWith({});
    Panel().OpenMainMenu();
    EXPECT_TRUE(App().showMenu);
}

TEST_F(SceneMenuTest, ReplayAndNextDoNothingWhileASceneLoads) {
    PlayWith({});
    // Set by hand to stand for a load under way.
    App().loadSceneInProgress = true;
    Panel().Replay();
    Panel().Next();
    // The press is logged before the check for a running load, so the line appears although
    // nothing else happens.
    EXPECT_EQ(LogCount("GameButtonsPanel : Replay"), 1);
    EXPECT_EQ(LogCount("GameButtonsPanel : Next"), 1);
    EXPECT_TRUE(EventNames().empty());
    EXPECT_EQ(App().levelToLoad, 0);
    EXPECT_EQ(game::KivoPlayer::Current()->FeaturePreviewHint(), 3);
}

} // namespace

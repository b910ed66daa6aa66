// The dialogs and bubbles the application object makes: the message dialog, the rate dialog
// after the configured locations, and a popup bubble beside its target, each handed to its
// template's own component.
#include "flow_fixture.h"

#include "engine/core/rect_transform.h"
#include "engine/io/player_prefs.h"

using app_test::BubbleRecorder;
using app_test::FlowFixture;
using app_test::MessagePanel;
using app_test::RatePanel;
using engine::GameObject;

namespace {

// Writes one template for each kind of dialog or bubble. Their components are recorders, so the
// tests can read back what the application object handed over.
struct DialogsTest : FlowFixture {
    void SetUp() override {
        FlowFixture::SetUp();
        // The offset, size and scale are deliberately off, so a dialog that fills its canvas at
        // scale 1 shows that the application object reset them and did not just keep the
        // template's values.
        h.WriteContent("Templates/MessageDialog.xml", R"(<object name="Message">
  <RectTransform anchorMin="0 0" anchorMax="1 1" anchoredPosition="30 40" sizeDelta="-20 -20" localScale="2 2 1"/>
  <MessagePanel/>
</object>)");
        // Anchors and pivot differ from the full stretch and centre that the test expects, while
        // the size of 50 by 60 must come through unchanged.
        h.WriteContent("Templates/RateDialog.xml", R"(<object name="Rate">
  <RectTransform anchorMin="0.2 0.2" anchorMax="0.4 0.4" pivot="0 1" sizeDelta="50 60"/>
  <RatePanel/>
</object>)");
        h.WriteContent("Templates/Bubble.xml", R"(<object name="Bubble"><BubbleRecorder/></object>)");
    }
};

TEST_F(DialogsTest, AMessageDialogFillsTheCanvasAndShowsItsText) {
    Scene("C", R"(<object name="DialogCanvas"/>)");
    auto& app = Boot();
    app.messageDialogTemplate = "Templates/MessageDialog";
    Enter("C");
    GameObject* dialog = app.DisplayDialog("No connection", "Try again later");
    ASSERT_NE(dialog, nullptr) << h.Problems();
    EXPECT_EQ(dialog->name(), "Dialog");
    EXPECT_EQ(dialog->parent(), GameObject::Find("DialogCanvas"));
    auto* rect = dialog->rectTransform();
    // Zero offsets put the dialog's edges exactly on its anchors; with the template's anchors at 0
    // and 1 those are the edges of the canvas.
    EXPECT_EQ(rect->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->offsetMax(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->localScale, engine::Vector3(1, 1, 1));
    auto* panel = dialog->GetComponent<MessagePanel>();
    EXPECT_EQ(panel->title, "No connection");
    EXPECT_EQ(panel->info, "Try again later");
}

// Takes away one requirement at a time: first a canvas without a template, then a template in
// scene D, for which this test writes no DialogCanvas. Both answer null and leave a warning.
TEST_F(DialogsTest, WithoutTemplateOrCanvasTheMessageIsOnlyLogged) {
    auto& app = Boot();
    Scene("C", R"(<object name="DialogCanvas"/>)");
    Enter("C");
    EXPECT_EQ(app.DisplayDialog("Oops", "x"), nullptr);
    EXPECT_TRUE(
        h.log().Contains(engine::LogLevel::Warning, "has no messageDialogTemplate; the message \"Oops\""));
    app.messageDialogTemplate = "Templates/MessageDialog";
    Enter("D");
    EXPECT_EQ(app.DisplayDialog("Oops", "x"), nullptr);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning,
                                 "the scene has no DialogCanvas for Templates/MessageDialog"));
}

TEST_F(DialogsTest, TheRateDialogOpensAfterTheConfiguredLocations) {
    Scene("C", R"(<object name="DialogCanvas"/>)");
    Scene("D", R"(<object name="DialogCanvas"/>)");
    auto& app = Boot();
    Develop();
    app.rateDialogTemplate = "Templates/RateDialog";
    // Lists positions 2 and 4, so scene C at position 3 gets no dialog and scene D at position 4
    // does.
    SetTag(game::TAGsManager::feature_ScenesWithRateDialog, "2,4");
    struct {
        const char* what;
        const char* scene;
        int rated;
        // A panel that was made but not opened would give 0, which keeps it apart from the -1 of
        // no panel at all.
        int opened; // -1: no rate dialog in the scene
    } steps[] = {
        {"position 3 is not listed", "C", 0, -1},
        {"position 4 is", "D", 0, 1},
        {"a player who rated is not asked", "D", 1, -1},
    };
    for (auto& s : steps) {
        app.SetPlayerRatedGame(s.rated);
        Enter(s.scene);
        // Lines of the step before would satisfy the checks below, so the log is emptied after the
        // scene is entered and before the call.
        h.log().Clear();
        app.CheckRateDialog();
        auto* panel = Find<RatePanel>("DialogCanvas/RateDialog");
        EXPECT_EQ(panel ? panel->opened : -1, s.opened) << s.what;
        EXPECT_EQ(Logged("KIVO AppController : CheckRateDialog - Open"), s.opened > 0) << s.what;
        EXPECT_TRUE(Logged("KIVO AppController : CheckRateDialog - return")) << s.what;
        if (!panel) continue;
        auto* rect = panel->gameObject()->rectTransform();
        EXPECT_EQ(rect->anchorMin, engine::Vector2(0, 0));
        EXPECT_EQ(rect->anchorMax, engine::Vector2(1, 1));
        EXPECT_EQ(rect->pivot, engine::Vector2(0.5f, 0.5f));
        EXPECT_EQ(rect->sizeDelta, engine::Vector2(50, 60)) << "the template's own size stays";
        // The same panel must receive the second call: its counter goes from 1 to 2, while a new
        // panel would leave it at 1.
        app.CheckRateDialog();
        EXPECT_EQ(panel->opened, 2) << "an open rate dialog is opened again, not made twice";
    }
}

TEST_F(DialogsTest, ABubbleIsMadeBesideItsTargetAndLaidOutByItsComponent) {
    Scene("C", R"(<object name="Hud"><object name="Panel"><object name="Scope"/></object></object>)");
    auto& app = Boot();
    app.popupBubbleTemplate = "Templates/Bubble";
    Enter("C");
    GameObject* target = GameObject::Find("Hud/Panel/Scope");
    // The values differ from those of the test below and from one another, so two swapped
    // arguments, such as the hide time 3 and the scale 0.35, would show up in the recorder.
    GameObject* bubble = app.CreatePopupBubble(target, "Click here", "PhotoHintInfoTab", 3,
                                               game::BubbleArrowPosition::left, 0.35f, true);
    ASSERT_NE(bubble, nullptr) << h.Problems();
    EXPECT_EQ(bubble->name(), "PhotoHintInfoTab");
    // The bubble starts as a sibling of its target, under Panel, although the canvas flag is true.
    // The application object passes that flag on, and moving the bubble is left to the component,
    // which here merely records it.
    EXPECT_EQ(bubble->parent(), target->parent());
    auto* layout = bubble->GetComponent<BubbleRecorder>();
    EXPECT_EQ(layout->target, target);
    EXPECT_EQ(layout->text, "Click here");
    EXPECT_FLOAT_EQ(layout->hideTime, 3);
    EXPECT_EQ(layout->position, game::BubbleArrowPosition::left);
    EXPECT_FLOAT_EQ(layout->scale, 0.35f);
    EXPECT_TRUE(layout->toCanvas);
}

// First the target exists and the template is missing, then the other way round, so each warning
// has one possible cause. The bubble's name appears in both warnings.
TEST_F(DialogsTest, ABubbleNeedsATargetAndATemplate) {
    auto& app = Boot();
    Scene("C", R"(<object name="Scope"/>)");
    Enter("C");
    const auto automatic = game::BubbleArrowPosition::automatic;
    EXPECT_EQ(app.CreatePopupBubble(GameObject::Find("Scope"), "t", "B1", 0, automatic, -1, false), nullptr);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "has no popupBubbleTemplate; no bubble B1"));
    app.popupBubbleTemplate = "Templates/Bubble";
    EXPECT_EQ(app.CreatePopupBubble(nullptr, "t", "B2", 0, automatic, -1, false), nullptr);
    EXPECT_TRUE(
        h.log().Contains(engine::LogLevel::Warning, "CreatePopupBubble - no target for the bubble B2"));
}

} // namespace

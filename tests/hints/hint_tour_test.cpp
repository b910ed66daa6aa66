// The first-time hint tour: on the first tutorial location, once per installation, a bubble
// at the scope, then at the task words, then at the hint button, each with dark pieces that
// hold the scene back, each gone when its button is used or the pieces are tapped.
#include "hints_fixture.h"

#include "app/kivo_player.h"
#include "engine/core/rect_transform.h"
#include "engine/io/player_prefs.h"
#include "play/text_panel_worker.h"

using game::HintInfoManager;
using hints_test::Controls;

namespace {

// Drives the first-time hint tour through the fixture's scene by stepping simulated time and
// pressing the panel's own buttons. PlayWith has to load the scene with tour set before Tour() is
// dereferenced, since Tour() looks the manager up in that scene. The tests then read the outcome
// from three places: bubbles found by name, pieces counted by their active flag, and lines counted
// in the log. The stored HintInfoPanelShown value links the tests of the start rule with those of
// the running tour, because it decides whether a tour begins.
struct HintTourTest : hints_test::HintsFixture {
    static bool Shown(const char* name) { return Find(name) != nullptr; }
    static int PiecesShown(const std::vector<engine::Ref<engine::GameObject>>& pieces) {
        int n = 0;
        // A null reference in the list is skipped, so the result counts pieces that both exist and
        // are switched on.
        for (const auto& p : pieces)
            if (p && p->activeSelf()) ++n;
        return n;
    }
    static bool WordsLit() { return game::GameLogicFind::Instance->Panel()->wordsIsHighlighted; }
};

// Build index 2 is the one accepted here; its neighbours 1 and 3 are refused, and so is 2 itself
// once the stored value is set.
TEST(HintTourRules, OnlyTheFirstTutorialLocationAndOnlyOnce) {
    testing_support::EngineHarness h;
    EXPECT_TRUE(HintInfoManager::ShouldStart(2));
    EXPECT_FALSE(HintInfoManager::ShouldStart(3));
    EXPECT_FALSE(HintInfoManager::ShouldStart(1));
    engine::PlayerPrefs::SetInt("HintInfoPanelShown", 1);
    EXPECT_FALSE(HintInfoManager::ShouldStart(2));
}

// The scale is 800 / 1280 = 0.625, so 720 pixels become 450 units. The fraction 0.75 splits the
// middle column at 337.5 units for the scene, which leaves 112.5 for the words. With the column
// starting at 150 and 500 wide, 150 units remain for the right-hand side.
TEST(HintTourRules, ThePiecesCoverTheScreenOnceAroundTheTaskPanelAndTheHintButton) {
    // An 1280 x 720 screen is 450 units high at the reference width of 800.
    const auto preview = HintInfoManager::PreviewPieces(1280, 720, 150, 500, 0.75f);
    ASSERT_EQ(preview.size(), 4u);
    float area = 0;
    for (const auto& r : preview)
        area += r.width * r.height;
    // A gap would lower the summed area and an overlap would raise it, so the sum has to equal the
    // whole 800 by 450 screen.
    EXPECT_FLOAT_EQ(area, 800 * 450);
    EXPECT_EQ(preview[2], engine::Rect(150, 0, 500, 112.5f)) << "the piece over the task words";
    EXPECT_EQ(preview[1], engine::Rect(150, 112.5f, 500, 337.5f)) << "the scene above them";
    // A button strip 96 wide leaves 800 - 96 = 704 units for the rest of the scene.
    const auto hint = HintInfoManager::HintPieces(1280, 720, 96);
    ASSERT_EQ(hint.size(), 2u);
    EXPECT_EQ(hint[0], engine::Rect(704, 0, 96, 450));
    EXPECT_EQ(hint[1], engine::Rect(0, 0, 704, 450));
    // 333 * 800 / 1000 is 266.4, which tells rounding up (267) from rounding to nearest (266).
    EXPECT_EQ(HintInfoManager::HintPieces(1000, 333, 0)[0].height, 267) << "the height is rounded up";
}

TEST_F(HintTourTest, TheScopeThenTheWordsThenTheHintButton) {
    PlayWith({.tour = true});
    HintInfoManager& tour = *Tour();
    // 1.5 and then 0.6 seconds put the two checks on either side of the two-second wait.
    h.StepSeconds(1.5);
    EXPECT_FALSE(Shown("PhotoHintInfoTab")) << "the tour waits two seconds";
    h.StepSeconds(0.6);
    ASSERT_TRUE(Shown("PhotoHintInfoTab"));
    EXPECT_TRUE(tour.isPhotoHintFirstInfoEnabled);
    EXPECT_EQ(PiecesShown(tour.PhotoHintInfoBlockers), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HintInfoPanelShown", 0), 1) << "the tour never begins again";
    EXPECT_EQ(LogCount("Ignore Clicking Find: True"), 1);

    // The scope: the bubble moves to the words and the piece over them goes.
    game::KivoPlayer::Current()->SetFeaturePreviewHint(0);
    // With the stored previews set to 0, lit words can only come from the tour's own allowance.
    // The highlight is there as soon as the call returns, while the change of bubbles is checked
    // after a frame.
    Panel().OnButtonClickScope();
    EXPECT_TRUE(WordsLit()) << "the tour's preview is free, even with no preview left";
    h.Step();
    EXPECT_FALSE(Shown("PhotoHintInfoTab"));
    EXPECT_TRUE(Shown("SecondPhotoHintInfoTab"));
    // BlockToRemove refers to P2, which is also the third entry of PhotoHintInfoBlockers, so
    // hiding it takes the count from 4 to 3.
    EXPECT_FALSE(tour.BlockToRemove->activeSelf());
    EXPECT_EQ(PiecesShown(tour.PhotoHintInfoBlockers), 3);

    // A word: the preview, free, and the preview step ends.
    Panel().RequestHint("b");
    EXPECT_NE(Find("GUIControls/PhotoHint"), nullptr);
    // The count stays at 0 and does not drop below it, which is how the free preview shows in the
    // stored number.
    EXPECT_EQ(game::KivoPlayer::Current()->FeaturePreviewHint(), 0);
    h.Step(2);
    EXPECT_FALSE(Shown("SecondPhotoHintInfoTab"));
    EXPECT_EQ(PiecesShown(tour.PhotoHintInfoBlockers), 0);
    EXPECT_EQ(LogCount("Ignore Clicking Find: False"), 1);

    // Five seconds later: the hint button.
    h.StepSeconds(4.8);
    // 4.8 and then 5.2 seconds after the preview step bracket the five-second pause.
    EXPECT_FALSE(Shown("HintInfoTab"));
    h.StepSeconds(0.4);
    ASSERT_TRUE(Shown("HintInfoTab"));
    EXPECT_TRUE(tour.isHintInfoEnabled);
    EXPECT_EQ(PiecesShown(tour.HintInfoBlockers), 2);

    Panel().HintButton();
    EXPECT_EQ(Lassos(), 1);
    EXPECT_FALSE(tour.isHintInfoEnabled);
    EXPECT_EQ(Panel().timeout, 3) << "the tour's hint recharges in three seconds";
    // Calling back() on an empty vector is undefined, so the test must stop here if no event was
    // recorded.
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events().back()["event"], "EventTutorialComplete");
    EXPECT_TRUE(Events().back()["parameters"].empty());
    h.Step(2);
    EXPECT_FALSE(Shown("HintInfoTab"));
    EXPECT_EQ(PiecesShown(tour.HintInfoBlockers), 0);
    // The log counter covers the whole run: one line came from the end of the preview step, the
    // second from the end of this one.
    EXPECT_EQ(LogCount("Ignore Clicking Find: False"), 2);
}

// Each bubble ignores a skip during its first two seconds. The first skip comes at 2.1 seconds,
// just after the bubble appears, and has no effect; the same call two seconds later ends the step.
TEST_F(HintTourTest, TapsOnTheDarkPiecesSkipEachStepOnceItMayBeSkipped) {
    PlayWith({.tour = true});
    HintInfoManager& tour = *Tour();
    h.StepSeconds(2.1);
    ASSERT_TRUE(Shown("PhotoHintInfoTab"));
    tour.SkipPhotoHintButton();
    EXPECT_TRUE(Shown("PhotoHintInfoTab")) << "not in its first two seconds";
    h.StepSeconds(2);
    tour.SkipPhotoHintButton();
    h.Step(2);
    EXPECT_FALSE(Shown("PhotoHintInfoTab"));
    EXPECT_EQ(PiecesShown(tour.PhotoHintInfoBlockers), 0);

    // The five-second pause before the hint button's bubble also runs when the preview step was
    // skipped and not played through.
    h.StepSeconds(5.1);
    ASSERT_TRUE(Shown("HintInfoTab"));
    tour.SkipHintButton();
    EXPECT_TRUE(Shown("HintInfoTab"));
    h.StepSeconds(2);
    tour.SkipHintButton();
    h.Step(2);
    EXPECT_FALSE(Shown("HintInfoTab"));
    EXPECT_FALSE(tour.isHintInfoEnabled);
    EXPECT_EQ(game::PrefsTools::GetHint(), 3) << "skipping gives no hint and costs none";
    for (const auto& name : EventNames())
        EXPECT_NE(name, "EventTutorialComplete");
}

TEST_F(HintTourTest, NoHintButtonBubbleOnceAHintWasUsed) {
    PlayWith({.tour = true});
    HintInfoManager& tour = *Tour();
    // 4.1 seconds is the two-second start wait plus the two seconds in which a skip is ignored, so
    // the skip below is accepted.
    h.StepSeconds(4.1);
    Panel().OnHitButton(); // a hint during the preview step
    tour.SkipPhotoHintButton();
    // Six seconds outlast the five-second pause, so a bubble still due would have appeared by now.
    h.StepSeconds(6);
    EXPECT_FALSE(Shown("HintInfoTab"));
    EXPECT_FALSE(tour.isHintInfoEnabled);
}

TEST_F(HintTourTest, TheTourWaitsForTheZoomTutorialAndTheMenu) {
    PlayWith({.tour = true, .zoomInfo = true});
    h.StepSeconds(3);
    EXPECT_FALSE(Shown("PhotoHintInfoTab")) << "the zoom tutorial is still up";
    engine::Destroy(Find("ZoomInfoPanel"));
    // The drawer opens before any time passes after the zoom panel is destroyed, so the tour goes
    // straight from one obstacle to the other without a free frame.
    Panel().ToggleMenu();
    h.StepSeconds(3);
    EXPECT_FALSE(Shown("PhotoHintInfoTab")) << "the menu drawer is open";
    // The value is stored when the tour really begins, so a tour that is only held back is not
    // used up.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HintInfoPanelShown"));
    Panel().ToggleMenu();
    h.Step(2);
    // Two frames are enough once the drawer is closed: the time spent waiting is not counted again
    // from zero.
    EXPECT_TRUE(Shown("PhotoHintInfoTab"));
}

TEST_F(HintTourTest, TheApplicationObjectMakesTheBubbles) {
    PlayWith({.tour = true});
    h.StepSeconds(2.1);
    engine::GameObject* bubble = Find("PhotoHintInfoTab");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->parent(), Find("GUIControls/GuiPanel/Scope")->parent()) << "made beside the scope";
    // The fixture's template lacks the bubble component, and this log line shows the path taken
    // for such a template.
    EXPECT_EQ(LogCount("has no bubble component; PhotoHintInfoTab"), 1) << "by the application object";
}

TEST_F(HintTourTest, ASecondVisitHasNoTour) {
    // The value must be stored before the scene loads, because the panel decides then whether to
    // stay.
    engine::PlayerPrefs::SetInt("HintInfoPanelShown", 1);
    PlayWith({.tour = true});
    EXPECT_EQ(Tour(), nullptr) << "the tour's panel hides itself";
    h.StepSeconds(10);
    EXPECT_FALSE(Shown("PhotoHintInfoTab"));
    EXPECT_FALSE(Shown("HintInfoTab"));
}

} // namespace

// The plain hint: a lasso round one object still to find for three seconds, the view scrolled
// to it, paid from the stored count or, with none left, by a rewarded video.
#include "hints_fixture.h"

#include "app/gui_parameters.h"
#include "engine/core/rect_transform.h"
#include "engine/io/player_prefs.h"
#include "engine/widgets/scroll_rect.h"

#include <set>

using game::GameButtonsPanel;
using game::PrefsTools;
using hints_test::Controls;

namespace {

// Presses the plain hint button, or calls OnHitButton directly, and follows the effects: the count
// taken, the video asked for, the object ringed and the view scrolled. HintButton goes through
// payment, while OnHitButton gives the hint at no cost, so tests that are not about payment use
// the latter. Lassos expire with simulated time, so a test either counts them before stepping the
// clock or steps past their lifetime on purpose. The last test needs no scene and checks the
// recharge time as a pure function.
struct PlainHintTest : hints_test::HintsFixture {};

// Where the lasso of a hinted findable object must be: a sibling of it, on it.
void ExpectRingedAt(engine::GameObject* item) {
    auto* pick = item->GetComponent<game::PickItem>();
    // A failed ASSERT leaves only this helper, not the calling test; it is here to keep the lines
    // below from using a null pointer.
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(pick->lassoGO) << item->name() << " carries no lasso";
    EXPECT_EQ(pick->lassoGO->name(), "HintLasso");
    EXPECT_EQ(pick->lassoGO->parent(), item->parent());
    // Lasso and object share a parent, so their local positions can be compared directly.
    const engine::Vector2 at = pick->lassoGO->rectTransform()->localPosition();
    const engine::Vector2 want = item->rectTransform()->localPosition();
    EXPECT_NEAR(at.x, want.x, 1e-3);
    EXPECT_NEAR(at.y, want.y, 1e-3);
}

TEST_F(PlainHintTest, AFreshGameHasThreeHintsThenEachHintIsPaidByAVideoWatchedToTheEnd) {
    PlayWith({});
    GameButtonsPanel& panel = Panel();
    // A fresh game starts with three hints, so the count left after each press is 2, 1 and 0.
    for (int left : {2, 1, 0}) {
        panel.HintButton();
        EXPECT_EQ(PrefsTools::GetHint(), left);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("HintNum", -1), left) << "the count is stored at once";
        EXPECT_FALSE(panel.useHints) << "the button is ready again when the request returns";
    }
    // No time is stepped between the presses, so none of the lassos has reached its three seconds
    // yet.
    EXPECT_EQ(Lassos(), 3) << "three quick presses, three lassos";
    EXPECT_EQ(panel.countHint, 3);
    EXPECT_EQ(sdk.videos, 0);

    struct Case {
        std::string result;
        bool hint;
    };
    // Only "1" earns the hint; "0", an empty result and any other word are all treated as a video
    // not watched to the end.
    const Case cases[] = {{"0", false}, {"", false}, {"cancel", false}, {"1", true}};
    int lassos = Lassos();
    for (const Case& c : cases) {
        SCOPED_TRACE("video result \"" + c.result + "\"");
        sdk.result = c.result;
        const int videos = sdk.videos;
        panel.HintButton();
        EXPECT_EQ(sdk.videos, videos + 1) << "with no hint left a video is asked for";
        // The expected total is carried from case to case because lassos already drawn stay up
        // while the clock stands still.
        lassos += c.hint ? 1 : 0;
        EXPECT_EQ(Lassos(), lassos);
        EXPECT_EQ(PrefsTools::GetHint(), 0) << "a video's hint takes nothing from the count";
        // The callback is cleared even after a refused video, so a late second answer cannot give
        // another hint.
        EXPECT_FALSE(sdk.onRewardedVideoResult) << "the answer is taken once";
    }
}

TEST_F(PlainHintTest, TheLassoRingsAnObjectStillToFindAndGoesAfterThreeSeconds) {
    auto& logic = PlayWith({}, {"a", "b", "c", "d"});
    logic.DeactivateItem(Item("d"));
    GameButtonsPanel& panel = Panel();
    std::set<std::string> hinted;
    // Three objects remain to choose from. With an even draw, twelve hints would all land on one
    // of them about once in 177,000 runs, so asking for two different ones is a steady check.
    for (int i = 0; i < 12; ++i) {
        panel.OnHitButton();
        ASSERT_TRUE(panel.hintObj);
        hinted.insert(panel.hintObj->name());
        ExpectRingedAt(panel.hintObj.Get());
        // Stepping just past the lifetime clears the lasso before the next round, so each round
        // starts with none drawn.
        h.StepSeconds(GameButtonsPanel::lassoSeconds + 0.1);
        EXPECT_EQ(Lassos(), 0) << "a lasso lives three seconds";
        EXPECT_FALSE(panel.hintedObject);
    }
    EXPECT_EQ(hinted.count("d"), 0u) << "an object taken out of play is never hinted";
    EXPECT_GE(hinted.size(), 2u) << "the object is chosen at random among those left";
    EXPECT_EQ(PrefsTools::GetHint(), 3) << "OnHitButton gives a hint at no cost";
    EXPECT_EQ(LogCount("===提示==="), 12);
}

// Two hints fill both remembered references: hintedObject and anotherHintedObject.
TEST_F(PlainHintTest, ThePanelRemembersTheLastTwoRingedObjectsAndPutsTheirLassosBackOnAScreenChange) {
    PlayWith({});
    GameButtonsPanel& panel = Panel();
    panel.OnHitButton();
    panel.OnHitButton();
    ASSERT_TRUE(panel.hintedObject);
    ASSERT_TRUE(panel.anotherHintedObject);
    engine::GameObject* moved = panel.hintedObject.Get();
    // The lasso is a sibling and not a child of the object, so it does not move along; it has to
    // be placed again when the screen size changes.
    moved->rectTransform()->anchoredPosition += engine::Vector2{30, -12};
    game::GUIParameters::Instance->ScreenSizeChanged.Invoke(game::GUIParameters::Instance.Get(), {});
    ExpectRingedAt(moved);
}

TEST_F(PlainHintTest, WithNothingLeftToFindTheCountIsStillTakenAndNothingIsRinged) {
    auto& logic = PlayWith({});
    for (const char* name : {"a", "b", "c"})
        logic.DeactivateItem(Item(name));
    Panel().HintButton();
    // The press costs one hint (3 to 2) even though there was nothing to show, while countHint
    // stays at 0 because it counts only hints really given.
    EXPECT_EQ(PrefsTools::GetHint(), 2);
    EXPECT_EQ(Lassos(), 0);
    EXPECT_FALSE(Panel().hintObj);
    EXPECT_FALSE(Panel().useHints);
    EXPECT_EQ(Panel().countHint, 0) << "no hint was given";

    // An object the rules set aside for the hint system is hinted once nothing listed is left.
    logic.activatedItems = {Item("b")};
    // The object b was taken out of play above, yet it is ringed: activatedItems is consulted once
    // the listed objects are used up.
    Panel().HintButton();
    ASSERT_TRUE(Panel().hintObj);
    EXPECT_EQ(Panel().hintObj->name(), "b");
    EXPECT_EQ(Lassos(), 1);
}

TEST_F(PlainHintTest, ASceneWithoutAGameLogicHintsNothingButTakesTheCount) {
    PlayWith({});
    // Null and an object without a game logic both give the type other; neither is treated as a
    // failure.
    EXPECT_EQ(GameButtonsPanel::HintsTypeOf(nullptr), GameButtonsPanel::HintsType::other);
    EXPECT_EQ(GameButtonsPanel::HintsTypeOf(Find("LevelCanvas")), GameButtonsPanel::HintsType::other);
    EXPECT_EQ(GameButtonsPanel::HintsTypeOf(Find("GameController")), GameButtonsPanel::HintsType::find);
    EXPECT_EQ(Panel().hintsType, GameButtonsPanel::HintsType::find);

    // Setting the type by hand stands in for loading a transition scene. The press is still paid
    // for, but it ends in a log line and no lasso.
    Panel().hintsType = GameButtonsPanel::HintsType::other; // a transition scene
    Panel().HintButton();
    EXPECT_EQ(LogCount("VORTANE GameButtonsPanel : Hint for Transiton scene"), 1);
    EXPECT_EQ(PrefsTools::GetHint(), 2);
    EXPECT_EQ(Lassos(), 0);
}

TEST_F(PlainHintTest, WithoutASceneViewTheErrorIsLoggedAndTheLassoIsDrawnInPlace) {
    PlayWith({});
    engine::GameObject* view = Find("LevelCanvas");
    // Renaming the view makes the lookup by name fail without destroying anything the scene still
    // uses.
    view->SetName("Elsewhere");
    Panel().OnHitButton();
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error,
                                 "VORTANE GameButtonsPanel : ScrollMoveToObj - LevelCanvas == null"));
    view->SetName("LevelCanvas");
    // The missing view costs only the scrolling; the hint itself still goes through.
    EXPECT_EQ(Lassos(), 1);
}

TEST_F(PlainHintTest, TheSceneScrollsOverASecondTowardsTheHintedObjectWithoutSnapping) {
    // With a single object to find, the random choice can only fall on a.
    PlayWith({}, {"a"});
    // A scroll view under the scene view: a 1600 x 1200 content in a 400 x 300 window.
    auto* view = engine::GameObject::Create("Scroll", Find("LevelCanvas"));
    // The content is larger than the window by 1200 units across and 900 down, so both axes have
    // room to scroll.
    view->rectTransform()->sizeDelta = {400, 300};
    auto* content = engine::GameObject::Create("Content", view);
    content->rectTransform()->sizeDelta = {1600, 1200};
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content->rectTransform();
    // Inertia would add movement of its own and blur the positions measured below.
    scroll->inertia = false;
    // Starting from 0,0 makes the expected position at half time simply half the target.
    scroll->SetNormalizedPosition({0, 0});
    const engine::RectTransform* item = Item("a")->rectTransform();
    // The goal is the middle of the object's anchors, used directly as a normalized position:
    // anchors at 0.2 and 0.4 would give 0.3.
    const engine::Vector2 target = (item->anchorMin + item->anchorMax) * 0.5f;

    Panel().OnHitButton();
    EXPECT_EQ(LogCount("VORTANE GameButtonsPanel : ScrollMoveToObj - Pick a "), 1);
    h.StepSeconds(0.5);
    const engine::Vector2 half = scroll->normalizedPosition();
    EXPECT_NEAR(half.x, target.x * 0.5f, 0.03f) << "a straight move over one second";
    EXPECT_NEAR(half.y, target.y * 0.5f, 0.03f);
    // 1.1 seconds in all, just past the one-second move.
    h.StepSeconds(0.6);
    const engine::Vector2 end = scroll->normalizedPosition();
    EXPECT_NEAR(end.x, target.x, 0.01f);
    EXPECT_NEAR(end.y, target.y, 0.01f);
    EXPECT_NE(end.x, target.x) << "the move is not snapped onto the target";
}

// The conditions are ranked, and the first that holds decides. The first three rows keep the later
// flags on to show this: the tour gives 3 even with fast hints on, and fast hints give 4 even in a
// development build. The tag counts only after the bonus day, and it must be a number as a whole,
// so "12s" gives the fallback of 30 and not 12. Within the bonus day the tag "45" is ignored and
// the answer is 15.
TEST(RechargeSeconds, FromTheFeaturesTheBuildAndTheBonusDay) {
    struct Case {
        const char* name;
        bool fast, debug, dayEnded;
        const char* tag;
        bool tour;
        int seconds;
    };
    const Case cases[] = {
        {"the tour's bubble was up", true, true, true, "45", true, 3},
        {"fast hints", true, true, true, "45", false, 4},
        {"a development build", false, true, true, "45", false, 3},
        {"the bonus day has ended: the tag", false, false, true, "45", false, 45},
        {"a tag that is not a number", false, false, true, "soon", false, 30},
        {"a tag with more than a number", false, false, true, "12s", false, 30},
        {"within the bonus day", false, false, false, "45", false, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameButtonsPanel::RechargeSeconds(c.fast, c.debug, c.dayEnded, c.tag, c.tour), c.seconds)
            << c.name;
}

} // namespace

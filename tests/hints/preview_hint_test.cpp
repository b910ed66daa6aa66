// The preview hint: the scope lights the task words, a tapped word shows its object large, the
// preview count pays for it, and the recharge spaces previews out.
#include "hints_fixture.h"

#include "app/kivo_player.h"
#include "engine/core/engine.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "hints/hint_timer.h"
#include "play/text_panel_worker.h"

#include <memory>

using game::GameButtonsPanel;
using game::KivoPlayer;
using hints_test::Controls;

namespace {

// Checks the preview hint from the scope button to the picture on screen. A press on the scope
// lights the task words, and RequestHint or textItemClick then names the object to show; with
// everything found, the scope shows one by itself. The outcome is read from the panel's fields,
// the player's preview count and the log. PlayWith has to come first in a fixture test, because
// Panel, Item and Find look into the scene it builds. The tables of rules and the timer text need
// no scene and run as plain tests.
struct PreviewHintTest : hints_test::HintsFixture {
    static KivoPlayer& Player() { return *KivoPlayer::Current(); }
    static bool WordsLit() {
        // A scene without find logic or without a task panel counts as unlit, so a false answer
        // does not show that a panel exists.
        auto* logic = game::GameLogicFind::Instance.Get();
        return logic && logic->Panel() && logic->Panel()->wordsIsHighlighted;
    }
    static bool PreviewShown() { return Find("GUIControls/PhotoHint") != nullptr; }
    static engine::Image& Picture() {
        // The found object is dereferenced unchecked, so this may be called only while the preview
        // is on screen.
        return *engine::GameObject::Find("GUIControls/PhotoHint/Picture")->GetComponent<engine::Image>();
    }
};

TEST(PreviewHintRules, TheScopeCountReadsPlusFromAHundredAndMinusWhenSpent) {
    // Both limits are held from each side: 100 gives the plus while 99 still prints its digits,
    // and 1 prints while 0 gives the minus. A count below zero reads as spent too.
    const std::pair<int, const char*> cases[] = {{999, "+"}, {100, "+"}, {99, "99"}, {3, "3"},
                                                 {1, "1"},   {0, "-"},   {-2, "-"}};
    for (auto [count, text] : cases)
        EXPECT_EQ(GameButtonsPanel::ScopeText(count), text) << count;
}

TEST(PreviewHintRules, PicturesAreShownLargerWhenSmallAndSmallerWhenLarge) {
    struct Case {
        engine::Vector2 native, shown;
    };
    // Both sides take one factor, which in these rows goes with the width: 2 at 50 and 59 wide,
    // 1.5 at 90, 1 at 100, 300 and 600, 0.5 at 700 and 0.3 at 1200. So 59 x 1200 is doubled to 118
    // x 2400 although it is already tall.
    const Case cases[] = {{{50, 200}, {100, 400}},  {{90, 300}, {135, 450}},  {{1200, 500}, {360, 150}},
                          {{700, 500}, {350, 250}}, {{300, 300}, {300, 300}}, {{100, 100}, {100, 100}},
                          {{600, 600}, {600, 600}}, {{59, 1200}, {118, 2400}}};
    for (const Case& c : cases) {
        const engine::Vector2 got = GameButtonsPanel::PreviewSize(c.native);
        EXPECT_FLOAT_EQ(got.x, c.shown.x) << c.native.x << " x " << c.native.y;
        EXPECT_FLOAT_EQ(got.y, c.shown.y) << c.native.x << " x " << c.native.y;
    }
}

TEST_F(PreviewHintTest, ATappedWordShowsItsObjectAndSpendsOnePreview) {
    auto& logic = PlayWith({});
    EXPECT_EQ(Panel().PreviewHintCount(), 3) << "a fresh game is granted three previews";
    Panel().OnButtonClickScope();
    EXPECT_TRUE(WordsLit());
    EXPECT_TRUE(Panel().lightItem);

    Panel().RequestHint("b"); // what the task panel asks when the lit word "b" is tapped
    EXPECT_FALSE(WordsLit()) << "the words go out once one is chosen";
    ASSERT_TRUE(PreviewShown());
    ASSERT_TRUE(Picture().sprite);
    EXPECT_EQ(Picture().sprite->name, "b");
    EXPECT_EQ(Panel().countScope, 1);
    EXPECT_EQ(Player().FeaturePreviewHint(), 2);
    // The saved value must follow the live one down from 3 to 2. The default of -1 makes a key
    // that was never written fail.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PreviewHint", -1), 2);
    EXPECT_EQ(LogCount("countScope:1"), 1);
    EXPECT_EQ(logic.activeItems.size(), 3u) << "a preview finds nothing";

    Panel().CloseLight();
    EXPECT_FALSE(PreviewShown());
}

TEST_F(PreviewHintTest, PressingTheScopeTwiceWithoutChoosingSpendsNothing) {
    PlayWith({});
    Panel().OnButtonClickScope();
    EXPECT_TRUE(WordsLit());
    Panel().OnButtonClickScope();
    EXPECT_FALSE(WordsLit());
    EXPECT_FALSE(PreviewShown());
    EXPECT_EQ(Player().FeaturePreviewHint(), 3);
    // The line is logged by both presses, the one that lights the words and the one that puts them
    // out, so 2 does not mean two previews.
    EXPECT_EQ(LogCount("提示物品外形"), 2);
}

TEST_F(PreviewHintTest, APlainHintOrTheMenuPutsTheWordsOutAndClosesThePreview) {
    PlayWith({}, {"a", "b", "c", "d"});
    Panel().OnButtonClickScope();
    Panel().OnHitButton();
    EXPECT_FALSE(WordsLit());
    // The hint has just put the words out, yet naming an object still shows it: textItemClick does
    // not need lit words.
    Panel().textItemClick("a");
    ASSERT_TRUE(PreviewShown());
    Panel().Menu();
    EXPECT_FALSE(PreviewShown());
}

TEST_F(PreviewHintTest, APictureThatIsNoneOrAPlaceholderShowsNothingAndCostsNothing) {
    PlayWith({});
    struct Case {
        const char* name;
        const char* sprite; // null: no picture at all
    };
    // The sprites built below carry nothing but a name, so the two placeholders can be told from a
    // real picture by that name alone.
    const Case cases[] = {{"no picture", nullptr}, {"UISprite", "UISprite"}, {"Background", "Background"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* image = Item("a")->GetComponent<engine::Image>();
        if (c.sprite) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = c.sprite;
            image->sprite = sprite;
        } else {
            image->sprite = nullptr;
        }
        Panel().textItemClick("a");
        EXPECT_FALSE(PreviewShown());
        // The three rows share one scene, so a preview charged in one row would fail the later
        // rows as well.
        EXPECT_EQ(Panel().countScope, 0);
        EXPECT_EQ(Player().FeaturePreviewHint(), 3);
    }
}

TEST_F(PreviewHintTest, TheShownPictureIsSizedFromItsNativeSize) {
    PlayWith({});
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "tall";
    // The rect's width and height are the native size. 50 wide is doubled, which gives the 100 x
    // 400 expected below, as in the first row of the size table.
    sprite->rect = {0, 0, 50, 200};
    Item("c")->GetComponent<engine::Image>()->sprite = sprite;
    Panel().textItemClick("c");
    const engine::Vector2 size = Picture().rectTransform()->sizeDelta;
    EXPECT_FLOAT_EQ(size.x, 100);
    EXPECT_FLOAT_EQ(size.y, 400);
}

TEST_F(PreviewHintTest, WithNoPreviewLeftTheScopeOpensTheSuggestionOrSaysThatThereIsNone) {
    PlayWith({});
    // Set after PlayWith, whose fresh game starts with three previews.
    Player().SetFeaturePreviewHint(0);
    Panel().OnButtonClickScope();
    // This scene was built without a suggestion dialog, so the press finds nothing to open and
    // reports it as an error. The words stay dark as well.
    EXPECT_TRUE(
        h.log().Contains(engine::LogLevel::Error, "VORTANE GameButtonsPanel : ERROR - DialogGO == null"));
    EXPECT_EQ(LogCount("VORTANE GameButtonsPanel : FeaturePreviewHint == 0"), 1);
    EXPECT_FALSE(WordsLit());
}

TEST_F(PreviewHintTest, WithNoPreviewLeftTheSuggestionDialogOpens) {
    PlayWith({.suggestion = true});
    Player().SetFeaturePreviewHint(0);
    Panel().OnButtonClickScope();
    EXPECT_NE(Find("GUIControls/SuggestDialog"), nullptr);
    EXPECT_FALSE(WordsLit());
    EXPECT_FALSE(h.log().Contains(engine::LogLevel::Error, "DialogGO == null"));
}

TEST_F(PreviewHintTest, AnUnlimitedCountStaysUnlimited) {
    PlayWith({});
    Player().SetFeaturePreviewHint(KivoPlayer::unlimitedPreviewHints);
    Panel().textItemClick("a");
    // An ordinary count would drop by one, here to 998. At the unlimited value the player leaves
    // it alone and logs that instead.
    EXPECT_EQ(Player().FeaturePreviewHint(), 999);
    EXPECT_EQ(LogCount("KivoPlayer : PreviewHint not changed"), 1);
    EXPECT_EQ(GameButtonsPanel::ScopeText(Panel().PreviewHintCount()), "+");
}

TEST_F(PreviewHintTest, AfterAPreviewTheScopeWaitsForItsRecharge) {
    PlayWith({.recharge = 20});
    Panel().RequestHint("a");
    Panel().CloseLight();
    // Only 5 of the 20 seconds are over, so the next press is refused with a log line and lights
    // nothing.
    h.StepSeconds(5);
    Panel().OnButtonClickScope();
    EXPECT_EQ(LogCount("时间未到"), 1);
    EXPECT_FALSE(WordsLit());
    // 5 + 15.1 = 20.1 seconds since the preview, just past the 20 of the recharge. The refused
    // press in between must not have started the wait again.
    h.StepSeconds(15.1);
    Panel().OnButtonClickScope();
    EXPECT_TRUE(WordsLit()) << "twenty seconds after the preview the scope works again";
}

TEST(HintTimerText, MinutesAndSecondsOfTheRechargeLeft) {
    // Fractions of a second are cut off, not rounded: 119.99 is 1 minute and 59.99 seconds and
    // reads 01:59, and 59.5 reads 00:59.
    const std::pair<float, const char*> cases[] = {{120, "02:00"},   {119.99f, "01:59"}, {61, "01:01"},
                                                   {59.5f, "00:59"}, {1, "00:01"},       {3599, "59:59"}};
    for (auto [seconds, text] : cases)
        EXPECT_EQ(game::HintTimer::Format(seconds), text) << seconds;
}

TEST_F(PreviewHintTest, TheRechargeShowsUnderTheScopeUntilItsLastSecond) {
    PlayWith({.recharge = 120});
    engine::GameObject* display = Find("GUIControls")->FindChild("GuiPanel/Scope/HintTimer");
    Panel().RequestHint("a");
    display->SetActive(true); // as the task panel does after a word is tapped
    auto* text = display->FindChild("Text")->GetComponent<engine::Text>();
    // One frame takes a little off the 120 seconds, and since fractions are cut off the text drops
    // from 02:00 to 01:59 at once.
    h.Step();
    EXPECT_EQ(text->text, "01:59");
    h.StepSeconds(60);
    EXPECT_EQ(text->text, "00:59");
    EXPECT_TRUE(display->activeSelf());
    // The first frame, 60 and 59.3 seconds leave a little under 0.7 of the 120, which is inside
    // the last second.
    h.StepSeconds(59.3);
    EXPECT_FALSE(display->activeSelf()) << "hidden in its last second";
    // Switched on by hand once more, to see that the timer hides its display again and not just
    // once.
    display->SetActive(true);
    h.Step();
    EXPECT_FALSE(display->activeSelf()) << "nothing to show once the scope is ready";
}

TEST_F(PreviewHintTest, WhenEverythingIsFoundTheScopeShowsAnObjectTheRulesSetAside) {
    auto& logic = PlayWith({}, {"a", "b", "c", "d"});
    logic.DeactivateItem(Item("d"));
    // The finished game is set up by hand: this flag says that the list is done, and
    // activatedItems offers the one object, d, that the scope can still show.
    logic.isNullItems = true;
    logic.activatedItems = {Item("d")};
    Panel().OnButtonClickScope();
    EXPECT_FALSE(WordsLit());
    ASSERT_TRUE(PreviewShown());
    EXPECT_EQ(Picture().sprite->name, "d");
}

TEST_F(PreviewHintTest, TheControlsAnswerTheFindGameWhileTheyLive) {
    PlayWith({});
    auto* controls = engine::FindService<game::SceneControlsService>();
    ASSERT_EQ(controls, &Panel());
    EXPECT_FALSE(controls->SetItemCountText("0/3")) << "the scene has no counter";
    controls->LightItem(true);
    EXPECT_TRUE(WordsLit());
    engine::Destroy(Find("GUIControls"));
    // The frame lets the destruction take effect before the service and Instance are looked up
    // again.
    h.Step();
    EXPECT_EQ(engine::FindService<game::SceneControlsService>(), nullptr);
    EXPECT_FALSE(game::GameButtonsPanel::Instance);
}

} // namespace

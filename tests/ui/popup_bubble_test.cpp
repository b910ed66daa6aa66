// Popup bubbles: each arrow position with its own picture, pivot, place beside the target and
// text box; the automatic side that keeps the bubble on screen; the size from the canvas
// height; the unfolding; the hide time.
#include "ui/popup_info_bubble_manager.h"

#include "app/app_controller.h"
#include "harness/engine_harness.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_builder.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/text/localization.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using engine::GameObject;
using engine::Vector2;
using Arrow = game::BubbleArrowPosition;

// A canvas 800 x 600 units on an 800 x 600 screen; "Panel" fills it (its origin is the screen's
// centre); targets 100 x 50 are placed by the test.
class PopupBubbleTest : public ::testing::Test {
public:
    testing_support::EngineHarness h;
    // One picture per arrow position, shared by all bubbles of a test. The tests compare these
    // references to tell which picture a bubble shows.
    std::map<Arrow, engine::SpriteRef> sprites;

    void SetUp() override {
        // The screen size is global state and is set before the scene loads, so that the canvas is
        // laid out for it.
        engine::ScreenSize::Set(800, 600, 96);
        h.WriteBuildList({"Main"});
        // The scaler's reference width equals the screen's width, so one canvas unit is one pixel
        // and the tests can mix the two. "Scaled" halves everything below it, for the test that
        // moves a bubble out to the canvas.
        h.WriteContent("Scenes/Main.xml", R"(<scene name="Main">
  <object name="Canvas"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Canvas/>
    <CanvasScaler referenceWidth="800"/>
    <object name="Panel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/></object>
    <object name="Scaled"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0" localScale="0.5 0.5 1"/></object>
  </object>
</scene>)");
        ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
        // The pictures are 400 x 240, a height of 0.6 of the width, which is where the 180 x 108
        // bubbles in the tests come from.
        for (Arrow a : AllArrows())
            sprites[a] = engine::Sprite::Create("Images/bubble_" + std::to_string(static_cast<int>(a)),
                                                {0, 0, 400, 240});
    }
    void TearDown() override { engine::ScreenSize::Set(800, 600, 96); }

    // These are the eight real positions; automatic is left out because it is a request to choose
    // one of them and has no picture of its own. The function is static so that the template test
    // at the end can use it without this fixture.
    static std::vector<Arrow> AllArrows() {
        return {Arrow::centerBottom, Arrow::centerTop,   Arrow::left,    Arrow::right,
                Arrow::leftBottom,   Arrow::rightBottom, Arrow::leftTop, Arrow::rightTop};
    }

    // The position given is that of the pivot within the parent. With the default pivot it is the
    // target's centre, so a target at (0, 0) reaches from -50 to 50 across and from -25 to 25 up.
    GameObject* Target(Vector2 local, const char* parent = "Panel", Vector2 pivot = {0.5f, 0.5f}) {
        auto* target = GameObject::Create("Target", GameObject::Find(parent));
        auto* rt = target->rectTransform();
        rt->pivot = pivot;
        rt->sizeDelta = {100, 50};
        rt->SetLocalPosition(local);
        return target;
    }

    // The bubble is made a sibling of its target, so the local positions of both are in the same
    // coordinates and can be compared directly. The component is filled in by hand with what a
    // template would otherwise supply: eight pictures and a text child.
    game::PopupInfoBubbleManager* Bubble(GameObject* target) {
        auto* bubble = GameObject::Create("Bubble", target->parent());
        auto* image = bubble->AddComponent<engine::Image>();
        image->sprite = sprites[Arrow::centerBottom];
        auto* text = GameObject::Create("Text", bubble)->AddComponent<engine::Text>();
        auto* b = bubble->AddComponent<game::PopupInfoBubbleManager>();
        b->centerBottomSprite = sprites[Arrow::centerBottom];
        b->centerTopSprite = sprites[Arrow::centerTop];
        b->leftSprite = sprites[Arrow::left];
        b->rightSprite = sprites[Arrow::right];
        b->leftBottomSprite = sprites[Arrow::leftBottom];
        b->rightBottomSprite = sprites[Arrow::rightBottom];
        b->leftTopSprite = sprites[Arrow::leftTop];
        b->rightTopSprite = sprites[Arrow::rightTop];
        b->thisText = text;
        return b;
    }

    // The anchors are fractions of the bubble's size, in the order left, bottom, right, top.
    static std::vector<float> TextBox(const game::PopupInfoBubbleManager& b) {
        auto* box = b.thisText->rectTransform();
        return {box->anchorMin.x, box->anchorMin.y, box->anchorMax.x, box->anchorMax.y};
    }
};

TEST_F(PopupBubbleTest, EachArrowPositionHasItsPictureItsPivotAndItsPlaceBesideTheTarget) {
    struct Case {
        Arrow arrow;
        Vector2 pivot, at;
        std::vector<float> textBox;
    };
    // The target is 100 x 50 around the panel's origin.
    const std::vector<float> top{0.1f, 0.35f, 0.9f, 0.9f}, bottom{0.1f, 0.1f, 0.9f, 0.65f};
    // The arrow names the side of the bubble it sits on, so the bubble lies on the opposite side
    // of the target. With centerBottom, the bubble's bottom centre stands on the middle of the
    // target's top edge, at (0, 25); with left, its left edge touches the target's right edge, at
    // (50, 0). The corner arrows keep the same point and only shift the pivot: at 0.091 a bubble
    // 180 wide reaches about 16 to the left of the point and 164 to the right.
    const Case cases[] = {
        {Arrow::centerBottom, {0.5f, 0}, {0, 25}, top},
        {Arrow::leftBottom, {0.091f, 0}, {0, 25}, top},
        {Arrow::rightBottom, {0.909f, 0}, {0, 25}, top},
        {Arrow::centerTop, {0.5f, 1}, {0, -25}, bottom},
        {Arrow::leftTop, {0.091f, 1}, {0, -25}, bottom},
        {Arrow::rightTop, {0.909f, 1}, {0, -25}, bottom},
        {Arrow::left, {0, 0.5f}, {50, 0}, {0.125f, 0.275f, 0.925f, 0.775f}},
        {Arrow::right, {1, 0.5f}, {-50, 0}, {0.075f, 0.35f, 0.875f, 0.9f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arrow));
        auto* target = Target({0, 0});
        auto* b = Bubble(target);
        // The 0 is the hide time (stay open), -1 keeps the component's own size multiplier, and
        // false leaves the bubble under its present parent.
        b->CreatePopupBubble(target, "hello", 0, c.arrow, -1, false);
        auto* rt = b->rectTransform();
        EXPECT_EQ(b->arrowPosition(), c.arrow);
        EXPECT_EQ(b->GetComponent<engine::Image>()->sprite, sprites[c.arrow]);
        EXPECT_EQ(rt->pivot, c.pivot);
        EXPECT_NEAR(rt->localPosition().x, c.at.x, 1e-3f);
        EXPECT_NEAR(rt->localPosition().y, c.at.y, 1e-3f);
        EXPECT_EQ(TextBox(*b), c.textBox);
        // With both offsets at zero the text box is exactly the share of the bubble that its
        // anchors describe, whatever the bubble's size.
        EXPECT_EQ(b->thisText->rectTransform()->offsetMin(), Vector2(0, 0));
        EXPECT_EQ(b->thisText->rectTransform()->offsetMax(), Vector2(0, 0));
        // Each case builds its own target and bubble, so both are destroyed and a frame is run
        // before the next pair is made.
        engine::Destroy(target);
        engine::Destroy(b->gameObject());
        h.Step();
    }
}

TEST_F(PopupBubbleTest, EveryArrowPositionShowsADifferentPicture) {
    auto* target = Target({0, 0});
    auto* b = Bubble(target);
    // Keyed by the picture, so that emplace reports false when a second arrow position shows one
    // that was already seen. The bubble is reused for all eight, so each call must also replace
    // the picture left by the call before.
    std::map<const engine::Sprite*, Arrow> seen;
    for (Arrow a : AllArrows()) {
        b->CreatePopupBubble(target, "", 0, a, -1, false);
        auto* shown = b->GetComponent<engine::Image>()->sprite.get();
        EXPECT_TRUE(seen.emplace(shown, a).second) << static_cast<int>(a) << " shares a picture";
    }
}

TEST_F(PopupBubbleTest, TheTargetsPivotMovesTheAnchorPoint) {
    // A target with its pivot in its lower-left corner at (40, 30): its top centre is (90, 80).
    auto* target = Target({40, 30}, "Panel", {0, 0});
    auto* b = Bubble(target);
    b->CreatePopupBubble(target, "", 0, Arrow::centerBottom, -1, false);
    EXPECT_NEAR(b->rectTransform()->localPosition().x, 90, 1e-3f);
    EXPECT_NEAR(b->rectTransform()->localPosition().y, 80, 1e-3f);
    // The right arrow puts the bubble on the target's left, at the middle of its left edge: x
    // stays 40 and y is 30 plus half of 50, which is 55.
    b->CreatePopupBubble(target, "", 0, Arrow::right, -1, false);
    EXPECT_NEAR(b->rectTransform()->localPosition().x, 40, 1e-3f);
    EXPECT_NEAR(b->rectTransform()->localPosition().y, 55, 1e-3f);
}

TEST_F(PopupBubbleTest, AutomaticPicksTheSideThatKeepsTheBubbleOnScreen) {
    // The bubble is 180 x 108 (0.3 of the canvas height wide). Panel coordinates: the screen
    // spans -400..400 and -300..300.
    struct Case {
        const char* where;
        Vector2 target;
        Arrow arrow;
        Vector2 at; // the bubble's pivot, beside the target
    };
    // Height is judged from the bubble's top. For the target at y = 80 that is 80 + 25 + 108 =
    // 213, or 513 from the screen's bottom, above the limit of 480, so the bubble goes below. At y
    // = 40 it is 473 and the bubble stays above. Sideways, a target at x = -360 is 40 from the
    // edge, less than the half width of 90, so the arrow moves to the bubble's left end and the
    // body extends inwards.
    const Case cases[] = {
        {"the middle: above it, arrow at the bottom", {0, 0}, Arrow::centerBottom, {0, 25}},
        {"near the top edge: below it, arrow at the top", {0, 250}, Arrow::centerTop, {0, 225}},
        {"near the left edge", {-360, 0}, Arrow::leftBottom, {-360, 25}},
        {"near the right edge", {360, 0}, Arrow::rightBottom, {360, 25}},
        {"the upper left corner", {-360, 250}, Arrow::leftTop, {-360, 225}},
        {"the upper right corner", {360, 250}, Arrow::rightTop, {360, 225}},
        // The edges: the bubble's top would pass 0.8 of the canvas height (480) at 513, not at 473.
        {"just inside the top fifth", {0, 80}, Arrow::centerTop, {0, 55}},
        {"just below it", {0, 40}, Arrow::centerBottom, {0, 65}},
        // Half the bubble (90) fits left of a target whose top centre is 100 from the edge.
        {"a little off the left edge", {-300, 0}, Arrow::centerBottom, {-300, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        auto* target = Target(c.target);
        auto* b = Bubble(target);
        b->CreatePopupBubble(target, "", 0, Arrow::automatic, -1, false);
        // The position reported is the one chosen, not automatic, so the picture can be looked up
        // by it.
        EXPECT_EQ(b->arrowPosition(), c.arrow);
        EXPECT_EQ(b->GetComponent<engine::Image>()->sprite, sprites[c.arrow]);
        EXPECT_NEAR(b->rectTransform()->localPosition().x, c.at.x, 1e-3f);
        EXPECT_NEAR(b->rectTransform()->localPosition().y, c.at.y, 1e-3f);
        engine::Destroy(target);
        engine::Destroy(b->gameObject());
        h.Step();
    }
}

TEST_F(PopupBubbleTest, TheBubblesWidthIsAShareOfTheCanvasHeight) {
    auto* target = Target({0, 0});
    auto* b = Bubble(target);
    b->bubbleSizeMultiplier = 0.3f;
    b->CreatePopupBubble(target, "", 0, Arrow::centerBottom, -1, false);
    EXPECT_FLOAT_EQ(b->bubbleSizeMultiplier, 0.3f) << "-1 keeps the template's multiplier";
    // 0.3 of the canvas height of 600 is 180, and the picture's 240 to 400 then gives a height of
    // 108.
    EXPECT_NEAR(b->rectTransform()->size().x, 180, 1e-3f);
    EXPECT_NEAR(b->rectTransform()->size().y, 108, 1e-3f) << "the picture's shape";
    // A multiplier passed in replaces the stored one, so later calls with -1 would use 0.35.
    b->CreatePopupBubble(target, "", 0, Arrow::centerBottom, 0.35f, false);
    EXPECT_FLOAT_EQ(b->bubbleSizeMultiplier, 0.35f);
    EXPECT_NEAR(b->rectTransform()->size().x, 0.35f * 600, 1e-3f);
}

TEST_F(PopupBubbleTest, OnTheCanvasItKeepsItsPlaceAndTakesItsOwnScale) {
    // Beside a target in a half-size panel, then moved under the canvas.
    auto* target = Target({100, 0}, "Scaled");
    auto* b = Bubble(target);
    b->CreatePopupBubble(target, "", 0, Arrow::centerBottom, -1, false);
    // Taken before the second call changes the parent, as the reference for a bubble that must not
    // move on the screen.
    const Vector2 onScreen = b->rectTransform()->position();
    b->CreatePopupBubble(target, "", 0, Arrow::centerBottom, -1, true);
    EXPECT_EQ(b->gameObject()->parent(), GameObject::Find("Canvas"));
    EXPECT_NEAR(b->rectTransform()->position().x, onScreen.x, 1e-3f);
    EXPECT_NEAR(b->rectTransform()->position().y, onScreen.y, 1e-3f);
    // Unfolding takes about ten frames, so after fifteen the bubble is measured at its final
    // scale.
    h.Step(15);
    EXPECT_NEAR(b->rectTransform()->WorldBounds().width, 180, 1e-2f) << "0.3 of the canvas height on screen";
}

TEST_F(PopupBubbleTest, ItUnfoldsFromAFlatLineATenthAFrame) {
    auto* target = Target({0, 0});
    auto* b = Bubble(target);
    // This is the scale that the unfolding ends at, set here so that the heights below are plain
    // tenths.
    b->localScale = 1;
    b->CreatePopupBubble(target, "", 0, Arrow::centerBottom, -1, false);
    auto* rt = b->rectTransform();
    // The first tenth is applied within the call itself, before a frame has run. Four frames then
    // give 0.1 + 4 x 0.1 = 0.5.
    EXPECT_NEAR(rt->localScale.y, 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(rt->localScale.x, 1);
    h.Step(4);
    EXPECT_NEAR(rt->localScale.y, 0.5f, 1e-5f);
    // Eleven frames have now run, two more than are needed to reach 1. The comparison is exact, so
    // neither an overshoot nor a rounding remainder from adding tenths may be left in the scale.
    h.Step(7);
    EXPECT_EQ(rt->localScale, engine::Vector3(1, 1, 1));
}

TEST_F(PopupBubbleTest, AHideTimeClosesTheBubbleAndZeroKeepsIt) {
    auto* target = Target({0, 0});
    // The bubbles are held by Ref because it turns false once the object is destroyed; a plain
    // pointer could not be tested after that.
    engine::Ref<GameObject> kept(Bubble(target)->gameObject());
    engine::Ref<GameObject> timed(Bubble(target)->gameObject());
    kept->GetComponent<game::PopupInfoBubbleManager>()->CreatePopupBubble(target, "", 0, Arrow::left, -1,
                                                                          false);
    timed->GetComponent<game::PopupInfoBubbleManager>()->CreatePopupBubble(target, "", 2, Arrow::left, -1,
                                                                           false);
    // The two checks, at 1.9 and 2.1 seconds, enclose the hide time of 2 seconds with a little
    // room for the length of a frame.
    h.StepSeconds(1.9);
    EXPECT_TRUE(timed);
    h.StepSeconds(0.2);
    EXPECT_FALSE(timed);
    h.StepSeconds(60);
    EXPECT_TRUE(kept) << "hide time 0 keeps the bubble until it is closed";
    kept->GetComponent<game::PopupInfoBubbleManager>()->CloseBubble();
    h.Step();
    EXPECT_FALSE(kept);
}

TEST_F(PopupBubbleTest, TheTextIsTheLocalisedKey) {
    h.WriteContent(
        "Resources/Localization/en.xml",
        R"(<language code="en"><text key="bubble_key">Drag and drop the object</text></language>)");
    // The language file is written after the scene has loaded, so the texts must be read again
    // before the new key can be found.
    engine::Localization::Reload();
    auto* target = Target({0, 0});
    auto* b = Bubble(target);
    b->CreatePopupBubble(target, "bubble_key", 0, Arrow::centerBottom, -1, false);
    EXPECT_EQ(b->thisText->text, "Drag and drop the object");
    // A key without a translation is shown as it stands, so plain text can be passed in place of a
    // key.
    b->CreatePopupBubble(target, "no such key", 0, Arrow::centerBottom, -1, false);
    EXPECT_EQ(b->thisText->text, "no such key");
    engine::Localization::Reload();
}

// The demo's bubble template through the application object: named, beside its target, one
// picture of its own per arrow position.
TEST(PopupBubbleTemplateTest, TheDemosBubbleHasEightPicturesAndLaysItselfOut) {
    testing_support::EngineHarness h{testing_support::DemoContent()};
    // The size is set before the Workshop loads, so its HUD is laid out for 1280 x 720 and the
    // hint button is in its corner when the bubble picks a side.
    engine::ScreenSize::Set(1280, 720, 96);
    ASSERT_TRUE(h.LoadScene("Workshop")) << h.Problems();
    h.Step(2);
    auto* app = game::AppController::Instance.Get();
    ASSERT_NE(app, nullptr);
    auto* target = GameObject::Find("GUIPanelCanvas/GuiPanel/HintButton");
    ASSERT_NE(target, nullptr);
    // The arguments after the target are the text key, the name for the new object and the hide
    // time. The final true moves the bubble from the button's panel to the canvas, as the parent
    // check below shows.
    GameObject* bubble = app->CreatePopupBubble(target, "winscreen_help_helpagain", "HintInfoTab", 0,
                                                Arrow::automatic, -1, true);
    ASSERT_NE(bubble, nullptr) << h.Problems();
    EXPECT_EQ(bubble->name(), "HintInfoTab");
    EXPECT_EQ(bubble->parent(), GameObject::Find("GUIPanelCanvas"));
    auto* b = bubble->GetComponent<game::PopupInfoBubbleManager>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->arrowPosition(), Arrow::rightBottom) << "the hint button sits in the lower right corner";
    EXPECT_EQ(b->thisText->text, "Tap here to see these tips again.");
    // Counted by picture, so two arrow positions sharing one would leave fewer than eight entries.
    // The null check in the loop comes first, so that a missing picture cannot pass as one of the
    // eight.
    std::map<const engine::Sprite*, int> pictures;
    for (Arrow a : PopupBubbleTest::AllArrows()) {
        ASSERT_NE(b->SpriteOf(a), nullptr) << static_cast<int>(a);
        pictures[b->SpriteOf(a).get()]++;
    }
    EXPECT_EQ(pictures.size(), 8u);
    // This test has no fixture to put the global screen size back, so it does so itself.
    engine::ScreenSize::Set(800, 600, 96);
    EXPECT_EQ(h.Problems().find("Templates/Hud/PopupBubble"), std::string::npos) << h.Problems();
}

} // namespace

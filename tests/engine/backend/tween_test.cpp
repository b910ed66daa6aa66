// Tweens run on the engine's frame clock: they land exactly on their end values, call
// their callbacks once, loop, wait out delays and die with their targets.
#include "engine/base/time.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/tween/tween.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Each test gets a new engine and one object, Box, whose rect transform starts at position 0,
// rotation 0 and scale 1. Durations turn into frames at 60 a second.
struct TweenTest : ::testing::Test {
    testing_support::EngineHarness h; // 1/60 s a frame
    GameObject* obj = nullptr;
    RectTransform* rect = nullptr;
    void SetUp() override {
        h.WriteBuildList({"Main"});
        h.WriteContent("Scenes/Main.xml", R"(<scene name="Main"><object name="Box"/></scene>)");
        ASSERT_TRUE(h.LoadScene("Main"));
        obj = GameObject::Find("Box");
        rect = obj->rectTransform();
    }
};

TEST_F(TweenTest, MoveReachesItsTargetOnTimeAndCompletesOnce) {
    int completions = 0;
    // One second is 60 frames, so with a linear ease 30 steps give half the way: (60, -30).
    Tween t = Tween::Move(rect, {120, -60}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    h.Step(30);
    // x moves 2 units a frame, so a tolerance of 0.5 would notice a tween that is one frame early
    // or late.
    EXPECT_NEAR(rect->anchoredPosition.x, 60, 0.5f);
    EXPECT_NEAR(rect->anchoredPosition.y, -30, 0.5f);
    EXPECT_TRUE(t.IsActive());
    h.Step(30);
    EXPECT_EQ(rect->anchoredPosition, Vector2(120, -60));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // More frames after the end show that the callback is not called again.
    h.Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayWaitsAndTakesTheStartValueWhenItBegins) {
    // 30 frames of delay, then 30 of turning.
    Tween::Rotate(rect, 90, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    h.Step(15);
    rect->localRotation = 30; // changed during the delay: the tween starts from here
    h.Step(15);
    EXPECT_NEAR(rect->localRotation, 30, 0.01f);
    h.Step(15);
    // Halfway from 30 to 90 is 60. Had the start value been taken when the tween was made, the
    // angle would be 45 here.
    EXPECT_NEAR(rect->localRotation, 60, 1.5f);
    h.Step(15);
    EXPECT_FLOAT_EQ(rect->localRotation, 90);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndEndlessLoopsNeverComplete) {
    bool completed = false;
    // Each leg lasts 0.5 s: 30 frames up to 2, then 30 back to 1. Completion comes after both
    // legs.
    Tween::Scale(rect, {2, 2, 1}, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        completed = true;
    });
    h.Step(30);
    EXPECT_NEAR(rect->localScale.x, 2, 0.05f);
    h.Step(30);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(rect->localScale.x, 1); // an even number of legs ends where it began

    bool endlessDone = false;
    Tween endless = Tween::Move(rect, {10, 0}, 0.25f).SetLoops(-1).OnComplete([&] { endlessDone = true; });
    // Ten seconds, or 40 legs of 0.25 s.
    h.Step(600);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_FALSE(endlessDone);
}

TEST_F(TweenTest, DestroyingTheTargetEndsTheTweenWithoutItsCallback) {
    bool called = false;
    Tween t = Tween::Move(rect, {50, 50}, 1).OnComplete([&] { called = true; });
    Destroy(obj);
    // 90 frames are longer than the tween's 60, so it would have completed had its target lived.
    h.Step(90);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillByGameObjectStopsItsComponentsTweensCompletingThemWhenAsked) {
    auto* image = obj->AddComponent<Image>();
    auto* group = obj->AddComponent<CanvasGroup>();
    bool fadeDone = false;
    Tween::Fade(image, 0, 1).OnComplete([&] { fadeDone = true; });
    Tween::Fade(group, 0.2f, 1);
    Tween::Move(rect, {100, 0}, 1);
    h.Step(10);
    // Counts the tweens on the image, the group and the rect transform. With false they stop where
    // they are: the image has faded for 10 of its 60 frames, so its alpha is still above 0.
    EXPECT_EQ(Tween::Kill(obj, false), 3);
    const float alphaAtKill = image->color.a;
    h.Step(60);
    EXPECT_FLOAT_EQ(image->color.a, alphaAtKill);
    EXPECT_GT(alphaAtKill, 0);
    EXPECT_FALSE(fadeDone);

    Tween::Fade(image, 0, 1).OnComplete([&] { fadeDone = true; });
    h.Step(1);
    // Killing by component takes only the image's tween. With true it jumps to its end value and
    // calls its callback, though just one frame has passed.
    EXPECT_EQ(Tween::Kill(image, true), 1);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_TRUE(fadeDone);
}

TEST_F(TweenTest, ShakeEndsExactlyWhereItStarted) {
    rect->anchoredPosition = {5, 7};
    Tween::Shake(rect, 0.5f, {20, 10});
    // Five of the shake's 30 frames, so it is still off its starting place, by no more than the
    // strength of 20 in x.
    h.Step(5);
    EXPECT_NE(rect->anchoredPosition, Vector2(5, 7));
    EXPECT_LE(std::abs(rect->anchoredPosition.x - 5), 20.0f);
    h.Step(40);
    EXPECT_EQ(rect->anchoredPosition, Vector2(5, 7));
}

TEST_F(TweenTest, IgnoringTimeScaleKeepsAnimatingWhilePaused) {
    Time::SetTimeScale(0);
    Tween paused = Tween::Move(rect, {10, 0}, 0.5f);
    Tween menu = Tween::Rotate(rect, 45, 0.5f).SetIgnoreTimeScale();
    // 40 frames are about 0.67 s of real time, enough for the 0.5 s rotation, while the scaled
    // clock stands still and the move stays at 0.
    h.Step(40);
    EXPECT_TRUE(paused.IsActive());
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(rect->localRotation, 45);
    Time::SetTimeScale(1);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on InOutBounce being the last value of Ease; a curve added after it would not be
    // tested.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-5f);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-5f);
    }
}

TEST(EaseTest, CurvesHaveTheirShapes) {
    // Values come from the usual formulas: InOutQuad at 0.25 is 2 x 0.25 x 0.25 = 0.125, and
    // OutQuad at 0.5 is 1 - 0.5 x 0.5 = 0.75.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);  // pulls back first
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1); // overshoots
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1);
    EXPECT_EQ(EaseFromName("InOutBounce"), Ease::InOutBounce);
    // An unknown name gives an empty result, not a default curve.
    EXPECT_FALSE(EaseFromName("Wobbly"));
}

} // namespace

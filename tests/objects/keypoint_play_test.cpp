// Playing keypoints: steps of 0.015 s, the middle-step picture swap, turns, wait points that
// nothing releases in a play scene, skip requests, the end reported as didScriptFinished or to
// the owning script, and the rule actions start and stop.
#include "keypoint_fixture.h"

#include "engine/core/fields.h"
#include "objects/keypoint_animation_owner.h"
#include "play/keypoint_animation_service.h"

#include "engine/core/engine.h"

using objects_test::KeypointFixture;

namespace {

// Stands in for a script object: counts the ends it hears of.
class OwnerFake : public engine::Behaviour, public game::KeypointAnimationOwner {
public:
    int ends = 0;
    static void Describe(engine::Fields<OwnerFake>&) {}
    void CheckForEndOfAllAnimations() override { ++ends; }
};

struct KeypointPlayTest : KeypointFixture {
    // OwnerFake must be registered before a test loads a scene that names it. The constructor runs
    // for each test, so the same name is registered repeatedly.
    KeypointPlayTest() { engine::RegisterComponent<OwnerFake>("OwnerFake"); }
};

TEST_F(KeypointPlayTest, AFadeTakesItsStepsAndEndsAtItsExactTarget) {
    Animation(R"(<object alpha="0"><fade dt="0.2" alpha="1"/></object>)"); // 9 steps
    Street(Animated("door"));
    Load();
    h.Step(); // the first keypoint, applied at once
    EXPECT_FLOAT_EQ(Alpha("door"), 0);
    h.Step(4);
    EXPECT_NEAR(Alpha("door"), 4.0f / 9.0f, 1e-4);
    EXPECT_FALSE(Anim("door").isEnded);
    // Four of the nine steps are done and five remain. The sixth frame keeps the check independent
    // of whether isEnded is set with the last step or a frame later.
    h.Step(6);
    EXPECT_FLOAT_EQ(Alpha("door"), 1);
    EXPECT_TRUE(Anim("door").isEnded);
}

TEST_F(KeypointPlayTest, ThePictureIsSwappedAtTheMiddleStep) {
    // Scripts/second.png in the file becomes the sprite path Images/Scripts/second: the folder is
    // put in front and the extension dropped. The middle is 9 / 2 rounded down, so the swap comes
    // with the fifth step and four steps must leave the first picture.
    Animation(R"(<object><swap dt="0.2" image="Scripts/second.png"/></object>)"); // 9 steps, middle i = 4
    Street(Animated("door"));
    Load();
    h.Step();  // first keypoint
    h.Step(4); // steps i = 0..3 of the swap
    EXPECT_EQ(SpriteName("door"), "Images/Scripts/first") << "swapped before the middle";
    h.Step();
    EXPECT_EQ(SpriteName("door"), "Images/Scripts/second");
}

TEST_F(KeypointPlayTest, TurnsAndMoves) {
    // x and y set a position while dx and dy move from the current one, and the file counts y
    // downwards: x goes 10 + 45 = 55 and y goes -20 + 20 = 0. The turn subtracts its 90 from the
    // 90 that the object element added.
    Animation(R"(<object rotate="90" x="10" y="20"><turn dt="0.5" rotate="90" dx="45" dy="-20"/>
                 <jump dt="0.1" x="30"/></object>)");
    Street(Animated("wheel"));
    Load();
    h.Step(); // the first keypoint: +90, placed at (10, -20)
    EXPECT_FLOAT_EQ(Rect("wheel").localRotation, 90);
    EXPECT_FLOAT_EQ(Rect("wheel").anchoredPosition.x, 10);
    EXPECT_FLOAT_EQ(Rect("wheel").anchoredPosition.y, -20);
    h.Step(23); // 23 steps of the turn
    EXPECT_NEAR(Rect("wheel").localRotation, 0, 1e-3) << "a child's rotate turns by -value";
    EXPECT_FLOAT_EQ(Rect("wheel").anchoredPosition.x, 55);
    EXPECT_NEAR(Rect("wheel").anchoredPosition.y, 0, 1e-4) << "dy -20 moves up by 20";
    h.Step(6);
    EXPECT_FLOAT_EQ(Rect("wheel").anchoredPosition.x, 30);
    EXPECT_FLOAT_EQ(Rect("wheel").anchoredPosition.y, -1) << "an x without y goes to y = -1 x kZoom";
}

TEST_F(KeypointPlayTest, AWaitPointInAPlaySceneHoldsForever) {
    Animation(R"(<object><a dt="0.1" alpha="0.5"/><hold time="wait"/><b dt="0.1" alpha="0"/></object>)");
    Rules(R"(<rule event="didScriptFinished" item="door"><action type="setflag" actor="ended"/></rule>)");
    Street(Animated("door"));
    Load();
    h.StepSeconds(5);
    EXPECT_TRUE(Anim("door").waiting);
    EXPECT_FLOAT_EQ(Alpha("door"), 0.5f);
    EXPECT_FALSE(Flag("ended"));
    // NextKeypoint asks for a skip, while StopWaiting releases the wait itself. The last fade runs
    // and the end is reported after the release, not before.
    Anim("door").NextKeypoint();
    h.StepSeconds(1);
    EXPECT_TRUE(Anim("door").waiting) << "a tap's skip request does not pass a wait point";
    Anim("door").StopWaiting();
    h.StepSeconds(1);
    EXPECT_FALSE(Anim("door").waiting);
    EXPECT_FLOAT_EQ(Alpha("door"), 0);
    EXPECT_TRUE(Flag("ended"));
}

TEST_F(KeypointPlayTest, ASkipFinishesTheFixedKeypointsUpToTheNextTimedPause) {
    // The object element is keypoint 0 and its children follow: a is 1, b is 2, the pause p is 3
    // and c is 4, so index 5 means past the end.
    Animation(R"(<object alpha="0"><a dt="2" alpha="1"/><b dt="2" scale="3"/><p time="0,3"/>
                 <c dt="2" alpha="0.25"/></object>)");
    Street(Animated("door"));
    Load();
    h.Step(10);
    ASSERT_LT(Alpha("door"), 1);
    Anim("door").NextKeypoint();
    h.Step();
    EXPECT_FLOAT_EQ(Alpha("door"), 1) << "the keypoint jumped to its final values";
    EXPECT_FLOAT_EQ(Rect("door").localScale.x, 3) << "the next fixed keypoint was finished too";
    EXPECT_EQ(Anim("door").currentKeypointIndex, 3) << "the timed pause holds";
    EXPECT_FALSE(Anim("door").skipTillNextTimeWait) << "the pause took the request";
    h.Step(20);
    EXPECT_EQ(Anim("door").currentKeypointIndex, 3);
    EXPECT_FLOAT_EQ(Alpha("door"), 1) << "the keypoint after the pause has not begun";
    // The pause still held after 20 more frames, so it is this request that ends it. The request
    // is not used up by that: c then jumps to its target 0.25 as a did to 1.
    Anim("door").NextKeypoint();
    h.Step(2);
    EXPECT_EQ(Anim("door").currentKeypointIndex, 5) << "a second request ends the pause and skips on";
    EXPECT_FLOAT_EQ(Alpha("door"), 0.25f);
    EXPECT_TRUE(Anim("door").isEnded);
}

TEST_F(KeypointPlayTest, AReleaseBeforeAWaitPointLetsItPassAtOnce) {
    Animation(R"(<object><a dt="0.5" alpha="0.5"/><hold/><b dt="0.1" alpha="0"/></object>)");
    Street(Animated("door"));
    Load();
    h.Step(3);
    // The first fade is still running, so the release has to be remembered until the hold is
    // reached; otherwise the animation would stop there at alpha 0.5. The hold has no time
    // attribute and still counts as a wait point.
    Anim("door").StopWaiting(); // not yet waiting: a skip request, and the wait is passed
    h.StepSeconds(1);
    EXPECT_TRUE(Anim("door").isEnded);
    EXPECT_TRUE(Anim("door").waitEnded);
    EXPECT_FLOAT_EQ(Alpha("door"), 0);
}

struct EndCase {
    const char* what;
    bool looped;
    bool withParent;
    bool flagged;
    int ownerEnds;
};

TEST_F(KeypointPlayTest, TheEndGoesToTheOwningScriptOrToTheRules) {
    const EndCase cases[] = {
        {"no parent: didScriptFinished with the object's name", false, false, true, 0},
        {"a parent hears of it and the rules do not", false, true, false, 1},
        {"a looping animation never ends", true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Animation(R"(<object alpha="0"><a dt="0.1" alpha="1"/></object>)");
        Rules(R"(<rule event="didScriptFinished" item="door"><action type="setflag" actor="ended"/></rule>)");
        std::string extra = std::string("isLooped=\"") + (c.looped ? "true" : "false") + "\"";
        if (c.withParent) extra += " parent=\"@Canvas/Script\"";
        std::string door = Animated("door", extra);
        // Animated already writes isLooped="false", and an XML element may not carry an attribute
        // twice. The search meets that one first because extra comes last, and 17 is its length
        // with the trailing space, so a change to that text in Animated must be matched here.
        door.replace(door.find("isLooped=\"false\" "), 17, "");
        // The script object is in the scene in all three cases, so a count of 0 means that it was
        // not told, not that it was missing.
        Street("<object name=\"Script\"><OwnerFake/></object>" + door);
        Load();
        h.StepSeconds(2);
        h.Step();
        EXPECT_EQ(Flag("ended"), c.flagged);
        EXPECT_EQ(Obj("Script")->GetComponent<OwnerFake>()->ends, c.ownerEnds);
        EXPECT_EQ(Anim("door").isEnded, !c.looped);
    }
}

TEST_F(KeypointPlayTest, StartTriggersADeferredAnimationAndStopHoldsIt) {
    Animation(R"(<object alpha="0"><a dt="1" alpha="1"/></object>)");
    Rules(R"(<rule event="tapped" item="bell"><action type="start" actor="door"/></rule>
             <rule event="tapped" item="hush"><action type="stop" actor="door"/></rule>)");
    Street(Animated("door", "playOnStart=\"false\""));
    Load();
    h.StepSeconds(0.5);
    // Alpha 1 is the picture's own value and the object element would set 0, so it tells whether
    // the first keypoint has been applied.
    EXPECT_FLOAT_EQ(Alpha("door"), 1) << "a deferred animation does not start by itself";
    auto& rules = *game::GamePlayManager::Instance;
    rules.RiseEvent(game::Rule::EventType::ET_tapped, "Street", "bell");
    h.Step(2); // the action's frame, then the trigger's frame plays the first keypoint
    EXPECT_FLOAT_EQ(Alpha("door"), 0) << "start did not trigger the animation";
    h.Step(10);
    const float held = Alpha("door");
    EXPECT_GT(held, 0);
    rules.RiseEvent(game::Rule::EventType::ET_tapped, "Street", "hush");
    h.Step(2);
    // Later frames are compared with stopped and not with held, since the fade may go on during
    // the two frames given to the stop to take effect.
    const float stopped = Alpha("door");
    h.Step(10);
    EXPECT_FLOAT_EQ(Alpha("door"), stopped) << "stop did not hold the animation";
    EXPECT_FALSE(Anim("door").isEnded);
}

TEST_F(KeypointPlayTest, AFoundItemsAnimationIsStoppedAndDisabled) {
    Animation(R"(<object alpha="0"><a dt="1" alpha="1"/></object>)");
    Street(Animated("door"));
    Load();
    h.Step(5);
    auto* service = engine::FindService<game::KeypointAnimationService>();
    ASSERT_NE(service, nullptr) << "the animations do not provide their stopper";
    service->StopKeypointAnimation(Obj("door"));
    // No frame passes between the call and this reading, so the service must stop the fade at
    // once.
    const float stopped = Alpha("door");
    h.Step(10);
    EXPECT_FLOAT_EQ(Alpha("door"), stopped);
    EXPECT_FALSE(Anim("door").enabled());
}

TEST_F(KeypointPlayTest, BrokenFilesAreReportedAndLeaveTheObjectStill) {
    // The first text is not well-formed, as a is left open; the second is, but its alpha is not a
    // number. Both must leave the list empty, so that no readable part of a broken file is played.
    const char* cases[] = {
        R"(<object alpha="0"><a dt="1" alpha="1"></object>)",
        R"(<object alpha="zero"><a dt="1" alpha="1"/></object>)",
    };
    for (const char* objects : cases) {
        SCOPED_TRACE(objects);
        Animation(objects);
        Street(Animated("door"));
        Load();
        h.Step(30);
        EXPECT_TRUE(Anim("door").keypointsList.empty());
        EXPECT_FLOAT_EQ(Alpha("door"), 1);
        EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "Images/Anim/walk")) << h.Problems();
    }
}

TEST_F(KeypointPlayTest, TheObjectIndexPicksTheElementAndAMissingOneDoesNotAnimate) {
    // The index counts from 0, so 1 picks the element with alpha 0.2 and 2 lies past the end.
    // Neither element has children: the object element alone makes a playable keypoint.
    Animation(R"(<object alpha="0.1"/><object alpha="0.2"/>)");
    Street(Animated("one", "", 1) + Animated("none", "", 2));
    Load();
    h.Step(2);
    EXPECT_FLOAT_EQ(Alpha("one"), 0.2f);
    EXPECT_TRUE(Anim("none").keypointsList.empty());
    EXPECT_FLOAT_EQ(Alpha("none"), 1);
}

} // namespace

namespace {

TEST_F(KeypointPlayTest, APanoramaWrapShiftsTheMoveUnderWay) {
    Animation(R"(<object x="0" y="0"><walk dt="1" dx="90" dy="0"/></object>)");
    Street(Animated("cart"));
    Load();
    h.Step(10);
    auto& cart = Anim("cart");
    const float before = Rect("cart").anchoredPosition.x;
    // The walk aims at x = 90, so an offset of 100 makes that 190. Shifting the object alone would
    // not do, because a move ends at its exact target and would pull the cart back to 90.
    cart.SetPositionOffset(100);
    EXPECT_FLOAT_EQ(cart.toPosition.x, 190) << "the target moves with the wrap";
    h.StepSeconds(2);
    EXPECT_FLOAT_EQ(Rect("cart").anchoredPosition.x, 190);
    EXPECT_GT(Rect("cart").anchoredPosition.x, before);
}

TEST_F(KeypointPlayTest, FramesShowForTheirDelaysAndANonLoopingListEnds) {
    Animation(R"(<object/>)");
    Rules(R"(<rule event="didScriptFinished" item="gull"><action type="setflag" actor="landed"/></rule>)");
    Street(Animated("gull", R"(playOnStart="false")"));
    Load();
    auto& gull = Anim("gull");
    // The file brings no frames, so the lists are filled by hand before the trigger starts them.
    // Sprite and delay belong together by index: the second picture is due from 0.1 s to 0.3 s, so
    // 0.12 s falls inside its time and 0.37 s in total lies beyond the end.
    gull.animationSpritesList = {engine::Sprite::Load("Images/Scripts/first"),
                                 engine::Sprite::Load("Images/Scripts/second")};
    gull.frameDelayList = {10, 20}; // 0.1 s, then 0.2 s
    gull.triggerActive = true;
    h.Step(); // the trigger starts the frames from the first
    EXPECT_EQ(SpriteName("gull"), "Images/Scripts/first");
    h.StepSeconds(0.12);
    EXPECT_EQ(SpriteName("gull"), "Images/Scripts/second");
    EXPECT_FALSE(gull.isEnded);
    h.StepSeconds(0.25);
    EXPECT_TRUE(gull.isEnded);
    EXPECT_TRUE(Flag("landed")) << "the end of the frames was not reported";
}

} // namespace

// The executor: each action waits its delay, works on its own actor or the event's, and
// fades, moves and turns scene objects in steps of 0.015 s.
#include "engine/base/time.h"
#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/io/player_prefs.h"
#include "engine/widgets/scroll_rect.h"
#include "progress/end_screen_service.h"
#include "rules/action_handlers.h"
#include "rules/alpha_target.h"
#include "rules/fade_participant.h"
#include "rules/find_progress_service.h"
#include "rules/level_zoom_service.h"
#include "rules/zoom_surface.h"
#include "rules/zoom_surface_service.h"
#include "rules_fixture.h"

using game::GPAct;
using game::GPAction;
using E = game::Rule::EventType;

namespace {

// Stands in for a picture: an opacity the fades read and write.
class Shade : public engine::Behaviour {
public:
    // Starts fully opaque, so a hide has the whole way to go.
    float alpha = 1;
    // Records each value the backend sets, in order; the tests read the number of fade steps from
    // its size.
    std::vector<float> written;
    static void Describe(engine::Fields<Shade>& f) { f.field("alpha", &Shade::alpha); }
};
struct ExecutorTest : rules_test::RulesFixture {
    // The backend lets the fades reach a Shade. For an object without one it answers with no value
    // or false, which tells that the object is not its own.
    ExecutorTest() {
        engine::RegisterComponent<Shade>("Shade");
        game::AlphaTarget::AddBackend({"test-shade",
                                       [](engine::GameObject* o) -> std::optional<float> {
                                           auto* s = o->GetComponent<Shade>();
                                           return s ? std::optional<float>(s->alpha) : std::nullopt;
                                       },
                                       [](engine::GameObject* o, float a) {
                                           auto* s = o->GetComponent<Shade>();
                                           if (!s) return false;
                                           // Goes through the component rather than a copy, so the
                                           // next step of a fade reads what this one wrote.
                                           s->alpha = a;
                                           s->written.push_back(a);
                                           return true;
                                       },
                                       {}});
    }
    // Backends are registered globally under their name, so this one has to go before the next
    // test adds it again.
    ~ExecutorTest() override { game::AlphaTarget::RemoveBackend("test-shade"); }
    // One global rule for a tap on `item` with the given actions; loads Kitchen.
    game::GamePlayManager& WithTapRule(const std::string& actions, const std::string& item = "box") {
        // The text goes into the rule as it is, so the item must equal the one the test later
        // passes to RiseEvent, or no action runs.
        GlobalRules("<rule event=\"tapped\" item=\"" + item + "\">" + actions + "</rule>");
        return Load("Kitchen");
    }
    static engine::GameObject* Obj(const char* name) { return engine::GameObject::Find(name); }
};

// Three actions start from one tap, and each waits on its own: the flag "late" with its 0.5 s does
// not hold up the others.
TEST_F(ExecutorTest, DelayAndTheEventsActor) {
    auto& m = WithTapRule(R"(<action type="setflag"/><action type="setflag" actor="late" delay="0.5"/>
                             <action type="setflag" actor=""/>)");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    EXPECT_FALSE(Flag("box")) << "even a zero delay waits for the next frame";
    h.Step();
    EXPECT_TRUE(Flag("box")) << "an action without an actor works on the event's actor";
    EXPECT_TRUE(h.log().Contains("Set flag: box"));
    // With the single frame before it this comes to about 0.42 s, still short of the delay; the
    // next 0.2 s passes it.
    h.StepSeconds(0.4);
    EXPECT_FALSE(Flag("late"));
    h.StepSeconds(0.2);
    EXPECT_TRUE(Flag("late"));
}

// The actor named in the action goes before the event's: "box" exists, yet the missing "ghost" is
// what gets reported.
TEST_F(ExecutorTest, AMissingObjectIsReportedAndNothingHappens) {
    auto& m = WithTapRule(R"(<action type="rotate" actor="ghost" angle="10"/>)");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step();
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "ERROR::action, can't find objectId: ghost"));
}

TEST_F(ExecutorTest, ActionsOfLaterPartsWarnThatTheSceneHasNothingToActOn) {
    auto& m = WithTapRule(R"(<action type="torepo" actor="key"/><action type="switchon"/>)");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step();
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "\"torepo\""));
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "nothing to act on"));
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 1) << "switchon does nothing, silently";
    // The difference behind the two outcomes: torepo counts as pending and warns, switchon does
    // not and stays quiet.
    EXPECT_TRUE(game::ActionHandlers::Get().IsPending(GPAction::ActType::AT_ToRepo));
    EXPECT_FALSE(game::ActionHandlers::Get().IsPending(GPAction::ActType::AT_SwitchOn));
}

// A positive angle in a rule is clockwise while the transform's is counterclockwise, so the sign
// turns over: 30 becomes -30. No duration is given and one frame is enough.
TEST_F(ExecutorTest, RotateTurnsClockwiseAtOnce) {
    auto& m = WithTapRule(R"(<action type="rotate" actor="cup" angle="30"/>)");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step();
    EXPECT_FLOAT_EQ(Obj("cup")->rectTransform()->localRotation, -30);
}

// Gives a zoom other than 1, so a move that forgot to scale would end at 100 instead of 150.
struct FixedZoom : game::LevelZoomService {
    std::optional<float> LevelZoom() const override { return 1.5f; }
};

TEST_F(ExecutorTest, MoveByUnderALevelZoomStepsEvery15ms) {
    FixedZoom zoom;
    // Declared after the zoom it points to, so it is withdrawn before the zoom is destroyed.
    testing_support::ScopedService<game::LevelZoomService> provided(&zoom);
    auto& m = WithTapRule(R"(<action type="moveby" actor="cup" x="100" y="20"/>)");
    auto* rt = Obj("cup")->rectTransform();
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step(); // the action runs and takes its first step
    // The way is 100 * 1.5 = 150 in 60 steps, so the first step covers 2.5. A frame of 1/60 s is a
    // little longer than the 0.015 s wait, which gives one step a frame.
    EXPECT_NEAR(rt->anchoredPosition.x, 150.0f / 60, 1e-3);
    h.Step(29);
    EXPECT_NEAR(rt->anchoredPosition.x, 75, 1e-3) << "one step a frame at 60 frames a second";
    EXPECT_NEAR(rt->anchoredPosition.y, -15, 1e-3) << "positive y moves down";
    h.Step(30);
    EXPECT_NEAR(rt->anchoredPosition.x, 150, 1e-3);
    // Ten frames beyond the last step, to catch a move that runs too long.
    h.Step(10);
    EXPECT_NEAR(rt->anchoredPosition.x, 150, 1e-3) << "60 steps in all";
    EXPECT_NEAR(rt->anchoredPosition.y, -30, 1e-3);
}

// Zero seconds would mean zero steps and no move at all; at least one step is taken, which covers
// the whole way. No level zoom is provided, so the -40 is not scaled.
TEST_F(ExecutorTest, MoveByWithAZeroDurationIsOneStep) {
    auto& m = WithTapRule(R"(<action type="moveby" actor="cup" x="-40" duration="0"/>)");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step(3);
    EXPECT_FLOAT_EQ(Obj("cup")->rectTransform()->anchoredPosition.x, -40);
}

TEST_F(ExecutorTest, AHugeDurationIsClampedToADayOfSteps) {
    // 86400 seconds with 60 steps each are 5184000 steps, which a float still holds exactly.
    constexpr float kStepsInADay = 24 * 60 * 60 * 60;
    // Both would break a plain conversion to a step count: 1e30 * 60 is far beyond an integer, and
    // 3e38 * 60 is beyond a float as well.
    for (const char* duration : {"1e30", "3e38"}) {
        SCOPED_TRACE(duration);
        // Loads Kitchen again for each duration, so the cup starts from its place in the scene and
        // gets its own Shade below.
        auto& m = WithTapRule(std::string(R"(<action type="moveby" actor="cup" x="8640" duration=")") +
                              duration + "\"/>");
        auto* shade = Obj("cup")->AddComponent<Shade>();
        shade->alpha = 0.2f;
        // The fade is started directly, beside the move from the rule, because both turn a
        // duration into steps and need the same limit.
        m.StartRoutine(m.SetAlpha(Obj("cup"), 0.8f, std::stof(duration)));
        ASSERT_EQ(shade->written.size(), 1u);
        EXPECT_NEAR(shade->written[0], 0.2f + 0.6f / kStepsInADay, 1e-7) << "the first of a day's steps";
        m.RiseEvent(E::ET_tapped, "Kitchen", "box");
        h.Step(2);
        // One step is 8640 / 5184000, about 0.0017, and the two frames make two of them.
        EXPECT_NEAR(Obj("cup")->rectTransform()->anchoredPosition.x, 2 * 8640 / kStepsInADay, 1e-6);
    }
}

TEST_F(ExecutorTest, SetAlphaStepsFromTheCurrentOpacity) {
    // Loaded without any rule, as the test starts the routine itself. The Shade has to be added
    // after the load, which creates the cup.
    auto* shade = h.LoadScene("Kitchen") ? Obj("cup")->AddComponent<Shade>() : nullptr;
    ASSERT_NE(shade, nullptr);
    auto& m = Manager();
    shade->alpha = 0.2f;
    // From 0.2 to 0.8 in three steps is 0.2 a step: 0.4, 0.6, 0.8. A fourth write then sets the
    // target itself, so that rounding in the steps cannot leave a trace.
    m.StartRoutine(m.SetAlpha(Obj("cup"), 0.8f, 0.05f)); // ceil(3) steps
    EXPECT_EQ(shade->written, (std::vector<float>{0.4f})) << "the first step comes at once";
    h.Step(3);
    ASSERT_EQ(shade->written.size(), 4u);
    EXPECT_NEAR(shade->written[1], 0.6f, 1e-6);
    EXPECT_NEAR(shade->written[2], 0.8f, 1e-6);
    EXPECT_FLOAT_EQ(shade->written[3], 0.8f) << "the exact target at the end";
    // More frames must add no write: the routine has ended.
    h.Step(3);
    EXPECT_EQ(shade->written.size(), 4u);
}

// Each fade hangs on an item of its own, so the test can start them one by one. Durations become
// 60 steps a second: 0.25 s gives 15 and 1 s gives 60.
TEST_F(ExecutorTest, HideShowAndOpacityFadeTheirTargets) {
    GlobalRules(R"(<rule event="tapped" item="a"><action type="hide" actor="cup"/></rule>
                   <rule event="tapped" item="b"><action type="opacity" actor="box" alpha="0.5" duration="0"/></rule>
                   <rule event="tapped" item="c"><action type="show" actor="cup" duration="1"/></rule>)");
    auto& m = Load("Kitchen");
    auto* cup = Obj("cup")->AddComponent<Shade>();
    auto* box = Obj("box")->AddComponent<Shade>();
    m.RiseEvent(E::ET_tapped, "Kitchen", "a");
    // Raised in the same frame as the hide, so the two fades run side by side on different
    // objects.
    m.RiseEvent(E::ET_tapped, "Kitchen", "b");
    h.Step();
    EXPECT_EQ(box->written, (std::vector<float>{0.5f})) << "duration 0: one step";
    EXPECT_NEAR(cup->alpha, 1 - 1.0f / 15, 1e-5) << "hide without duration takes 0.25 s in 15 steps";
    h.Step(15);
    EXPECT_EQ(cup->alpha, 0);
    // 15 steps and the closing write of the exact target.
    EXPECT_EQ(cup->written.size(), 16u);
    m.RiseEvent(E::ET_tapped, "Kitchen", "c");
    h.Step(61);
    EXPECT_EQ(cup->alpha, 1);
    // 60 steps and the closing write, added to the 16 of the hide.
    EXPECT_EQ(cup->written.size(), 16u + 61u);
}

struct Twins : game::FadeParticipant {
    std::vector<std::string> seen;
    // Whatever is added to the targets fades along with the actor; here the box follows the cup
    // and no other actor brings a twin.
    void AddTwins(engine::GameObject* actor, std::vector<engine::GameObject*>& targets) override {
        if (actor->name() == "cup") targets.push_back(engine::GameObject::Find("box"));
    }
    // The cast cuts the opacity to a whole number, which is enough for the full hide tested here
    // but would show 0.5 as 0.
    void BeforeFade(engine::GameObject* target, float opacity) override {
        seen.push_back(target->name() + "@" + std::to_string(static_cast<int>(opacity)));
    }
};

TEST_F(ExecutorTest, FadeParticipantsAddTwinsAndHearEachTarget) {
    auto twins = std::make_shared<Twins>();
    // Registered as a bare pointer without an owner, so it must be removed by hand before the
    // Twins object goes away.
    game::ActionHandlers::Get().AddFadeParticipant(twins.get());
    auto& m = WithTapRule(R"(<action type="hide" actor="cup" duration="0"/>)");
    auto* box = Obj("box")->AddComponent<Shade>();
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step();
    game::ActionHandlers::Get().RemoveFadeParticipant(twins.get());
    // The actor is heard before its twin, each once, with the opacity the fade is heading for and
    // not the current one.
    EXPECT_EQ(twins->seen, (std::vector<std::string>{"cup@0", "box@0"}));
    EXPECT_EQ(box->alpha, 0);
}

// A participant that is a component: it joins the fades while it lives.
class TwinPicture : public engine::Behaviour, public game::FadeParticipant {
public:
    // Points to the test's counter and must be set before the first fade, since BeforeFade writes
    // through it unchecked.
    int* heard = nullptr;
    // Passes itself as the owner too, which ties the registration to the component's life: it has
    // no removal of its own.
    void Awake() override { game::ActionHandlers::Get().AddFadeParticipant(this, this); }
    void BeforeFade(engine::GameObject*, float) override { ++*heard; }
};

TEST_F(ExecutorTest, AParticipantWhoseOwnerIsGoneIsNoLongerAsked) {
    auto& m = WithTapRule(R"(<action type="hide" actor="cup" duration="0"/>)");
    int heard = 0;
    auto* twin = Obj("box")->AddComponent<TwinPicture>();
    twin->heard = &heard;
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step();
    EXPECT_EQ(heard, 1);
    engine::Destroy(twin);
    // Gives the destruction a frame to take effect before the next tap.
    h.Step();
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step();
    EXPECT_EQ(heard, 1) << "the destroyed participant was not reached";
}

// The third action has no actor. Most actions would then work on the event's box, but a location
// must be named in the rule, so it ends in an error and stores nothing.
TEST_F(ExecutorTest, LocationsLockAndUnlockByTheActionsOwnActor) {
    auto& m =
        WithTapRule(R"(<action type="unlocklocation" actor="l5"/><action type="locklocation" actor="l6"/>
                             <action type="unlocklocation"/>)");
    // Starts unlocked, so the 0 expected below can come from the lock action alone.
    engine::PlayerPrefs::SetInt("location_l6_unlocked", 1);
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step();
    // The default of -1 tells a missing key from a stored 0, which matters for the locked
    // location.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("location_l5_unlocked", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("location_l6_unlocked", -1), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("location_box_unlocked"))
        << "the event's actor names no location";
    EXPECT_TRUE(h.log().Contains("location_l5_unlocked  ====解锁关卡===="));
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "unlocklocation without a location name"));
}

// A persistent flag is stored as the text "yes" under its own name, whereas the plain flag is set
// and then cleared by a second action 0.1 s later.
TEST_F(ExecutorTest, PersistentFlagsAndClearingFromRules) {
    auto& m =
        WithTapRule(R"(<action type="setpersistentflag" actor="door"/><action type="setflag" actor="lamp"/>
                             <action type="clearflag" actor="lamp" delay="0.1"/>)");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step();
    EXPECT_EQ(engine::PlayerPrefs::GetString("door"), "yes");
    EXPECT_TRUE(Flag("lamp"));
    h.StepSeconds(0.2);
    EXPECT_FALSE(Flag("lamp"));
    EXPECT_TRUE(h.log().Contains("Set persistent flag: door"));
    EXPECT_TRUE(h.log().Contains("Clear flag: lamp"));
}

struct ItemsLeft : game::FindProgressService {
    // Changed by the tests while the service is in place; the executor sees the value of the
    // moment it asks.
    int left = 2;
    int ItemsLeftToFind() const override { return left; }
};

TEST_F(ExecutorTest, CheckCompletedLooksOneFrameLaterWhetherItemsRemain) {
    int ran = 0;
    // The handler holds a reference to a local variable, so it is taken out again with a null one
    // before the test ends.
    game::ActionHandlers::Get().Register(GPAction::ActType::AT_CheckCompleted,
                                         [&](const game::ActionContext&) { ++ran; });
    ItemsLeft items;
    testing_support::ScopedService<game::FindProgressService> provided(&items);
    int& left = items.left;
    auto& m = WithTapRule(R"(<action type="checkcompleted"/>)");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    left = 0; // the last item is found in the same frame: the check comes a frame later
    h.Step(3);
    EXPECT_EQ(ran, 1);
    // With an item left the check still runs but must not reach the handler, so the count stays at
    // 1.
    left = 1;
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step(3);
    game::ActionHandlers::Get().Register(GPAction::ActType::AT_CheckCompleted, nullptr);
    EXPECT_EQ(ran, 1);
}

struct EndCounter : game::EndScreenService {
    int opened = 0;
    void DialogTrue() override { ++opened; }
    bool IsEndDialogOpen() const override { return opened > 0; }
    void CancelEndscreen() override {}
};

// Here no handler is registered for checkcompleted, so the end screen service is what opens the
// end of the level.
TEST_F(ExecutorTest, CompletedAndCheckCompletedOpenTheEndOfLevel) {
    EndCounter end;
    testing_support::ScopedService<game::EndScreenService> providedEnd(&end);
    ItemsLeft items;
    items.left = 0;
    testing_support::ScopedService<game::FindProgressService> providedItems(&items);
    engine::GameObject::Create("GameController");
    auto& m = WithTapRule(R"(<action type="completed"/><action type="checkcompleted"/>)");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step(3);
    // One opening from each action, as nothing is left to find.
    EXPECT_EQ(end.opened, 2);
    items.left = 1; // something left: checkcompleted does nothing, completed still ends
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step(3);
    EXPECT_EQ(end.opened, 3);
}

// Works on the panorama's values through pointers, because the surface itself is handed over to
// the zoom and cannot be read by the test afterwards.
struct FakeSurface : game::ZoomSurface {
    float* scale;
    engine::Vector2* pos;
    FakeSurface(float* s, engine::Vector2* p) : scale(s), pos(p) {}
    float scaleFactor() const override { return *scale; }
    void SetScaleFactor(float f) override { *scale = f; }
    engine::Vector2 position() const override { return *pos; }
    void SetPosition(engine::Vector2 p) override { *pos = p; }
    engine::Vector2 TargetFor(engine::GameObject* item, engine::Rect rect) const override {
        // A fixed view of 800 by 600 at scale 1 keeps the expected target independent of any real
        // canvas.
        return ScrollTarget(item, rect, {800, 600}, 1);
    }
};

// A panorama's stand-in: answers a fake surface and counts how often it was asked.
struct FakePanorama : game::ZoomSurfaceService {
    float scale = 1;
    engine::Vector2 pos{0, 0};
    int asked = 0;
    std::unique_ptr<game::ZoomSurface> SurfaceFor(engine::GameObject*) override {
        ++asked;
        return std::make_unique<FakeSurface>(&scale, &pos);
    }
};

TEST_F(ExecutorTest, ZoomsNeedALevelCanvasAndEaseOverTwoSeconds) {
    FakePanorama panorama;
    testing_support::ScopedService<game::ZoomSurfaceService> provided(&panorama);
    // References, so the checks below read the state after each step without asking for another
    // surface, which would raise the count.
    const float& scale = panorama.scale;
    const engine::Vector2& pos = panorama.pos;
    const int& asked = panorama.asked;
    auto& m = WithTapRule(R"(<action type="zoomrect" x="300" y="200" width="200" height="100"/>)");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step(2);
    EXPECT_EQ(asked, 0) << "no LevelCanvas: nothing";

    // The canvas is looked for when the action runs, so creating it after the first tap is enough
    // for the second.
    engine::GameObject::Create("LevelCanvas");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step(61); // one second
    // One surface serves the whole zoom; it is not asked for again on each frame.
    EXPECT_EQ(asked, 1);
    EXPECT_NEAR(scale, 1.5f, 0.02f) << "halfway from 1 to max(2, 1.5)";
    // Together with the 61 frames before, this is about 2.2 s, just past the end of the easing.
    h.Step(70);
    EXPECT_NEAR(scale, 2, 0.02f);
    EXPECT_NEAR(pos.x, 400.0f / 800, 0.01f);
    // The rectangle's y is its upper edge, so the centre lies half the height below: 200 - 50 =
    // 150.
    EXPECT_NEAR(pos.y, 150.0f / 600, 0.01f);
}

// No zoom surface service is provided here, so the executor has to work on the canvas scaler and
// scroll view themselves. The second zoom waits 3 s and so starts when the first, of two seconds,
// is over.
TEST_F(ExecutorTest, APlainLevelZoomsItsCanvasScalerAndScrollView) {
    auto& m = WithTapRule(R"(<action type="zoomrect" x="300" y="200" width="200" height="100"/>
                             <action type="zoomtoobject" actor="cup" delay="3"/>)");
    auto* canvas = engine::GameObject::Create("LevelCanvas");
    canvas->rectTransform()->sizeDelta = {800, 600};
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    auto* view = engine::GameObject::Create("Scroll", canvas);
    // Half the size of its content, since a normalized position needs room to scroll.
    view->rectTransform()->sizeDelta = {400, 300};
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    auto* content = engine::GameObject::Create("Content", view);
    content->rectTransform()->sizeDelta = {800, 600};
    scroll->content = content->rectTransform();
    // Otherwise the scroll view could pull the content back to its edges and change the position
    // under test.
    scroll->movementType = engine::MovementType::Unrestricted;
    auto* cup = Obj("cup")->rectTransform();
    // The zoom to the object aims at the middle of these anchors: (0.6 + 0.8) / 2 = 0.7 and (0.7 +
    // 0.9) / 2 = 0.8.
    cup->anchorMin = {0.6f, 0.7f};
    cup->anchorMax = {0.8f, 0.9f};

    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.StepSeconds(2.1);
    EXPECT_NEAR(scaler->scaleFactor, 2, 0.02f);
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 0.02f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 0.02f);
    // Brings the time to 5.1 s, past the 3 s delay and the 2 s of the second zoom.
    h.StepSeconds(3);
    EXPECT_NEAR(scaler->scaleFactor, 2.5f, 0.02f) << "a second zoom goes half a step further";
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.7f, 0.02f) << "the centre of the object's anchors";
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.8f, 0.02f);
}

TEST(ZoomSurfaceTarget, CentreOfTheItemOrOfTheRectangle) {
    testing_support::EngineHarness h;
    auto* item = engine::GameObject::Create("item");
    item->rectTransform()->anchorMin = {0.2f, 0.4f};
    item->rectTransform()->anchorMax = {0.4f, 0.6f};
    // The item's target is a share of the content already, so neither the view size nor the scale
    // of 2 changes it.
    auto t = game::ZoomSurface::ScrollTarget(item, engine::Rect(), {800, 600}, 2);
    EXPECT_FLOAT_EQ(t.x, 0.3f);
    EXPECT_FLOAT_EQ(t.y, 0.5f);
    // Without an item the rectangle counts, and here the scale does too. Across, (100 + 100) / 800
    // * 1.5 = 0.375; down, 20 - 50 is negative and its size of 30 is used, giving 30 / 600 * 1.5 =
    // 0.075.
    auto r = game::ZoomSurface::ScrollTarget(nullptr, engine::Rect(100, 20, 200, 100), {800, 600}, 1.5f);
    EXPECT_FLOAT_EQ(r.x, 200.0f / 800 * 1.5f);
    EXPECT_FLOAT_EQ(r.y, 30.0f / 600 * 1.5f);
}

} // namespace

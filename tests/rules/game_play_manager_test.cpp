// The dispatcher: which file a rule is filed under, which of several rules answers an event,
// what a rule call reaches, what flags remember, and which actions another scene may start.
#include "engine/base/time.h"
#include "engine/io/player_prefs.h"
#include "rules/action_handlers.h"
#include "rules/rule_inventory.h"
#include "rules_fixture.h"

using game::GamePlayManager;
using game::GPAct;
using game::GPAction;
using game::Rule;
using E = game::Rule::EventType;

namespace {

// The tests write their rule text before calling Load, because the global rules are read when the
// dispatcher is created. RiseEvent picks a rule and answers at once, but the rule's actions run on
// a later frame, so a test calls h.Step() before it looks at a flag.
struct GamePlayManagerTest : rules_test::RulesFixture {};

TEST_F(GamePlayManagerTest, GlobalRulesAreReadAtCreationAndSceneFilesKeepTheirOwnRules) {
    GlobalRules(R"(<rule event="tapped" name="g1"/><rule event="tapped" name="g2" scene="Attic"/>)");
    // Four rules that differ only in their scene attribute. A scene file keeps a rule whose scene
    // is empty, which is then filled in with the loaded scene's name, or equal to that name. A
    // rule with no scene attribute or with another scene's name is dropped, so two of the four
    // remain.
    SceneRules("KitchenArt", R"(
        <rule event="tapped" name="noScene"/>
        <rule event="tapped" name="emptyScene" scene=""/>
        <rule event="tapped" name="ownScene" scene="Kitchen"/>
        <rule event="tapped" name="otherScene" scene="Attic"/>)");
    auto& m = Load("Kitchen");
    ASSERT_EQ(m.rules.size(), 2u);
    EXPECT_FALSE(m.rules[0].sceneId.has_value()) << "global rules keep their scene as written";

    EXPECT_TRUE(m.LoadRulesForScene("Kitchen", "KitchenArt"));
    ASSERT_EQ(m.sceneRules.size(), 2u);
    EXPECT_EQ(m.sceneRules[0].name, "emptyScene");
    EXPECT_EQ(m.sceneRules[0].sceneId, "Kitchen");
    EXPECT_EQ(m.sceneRules[1].name, "ownScene");
    EXPECT_EQ(m.loadingSceneName, "Kitchen") << "the name stays after the load";
    EXPECT_EQ(m.rules.size(), 2u) << "a scene load leaves the global rules alone";

    // The global g2 is the last of the three results, so matches from the scene list come before
    // those from the global list.
    auto atScene = m.FindRulesAtScene("Attic");
    ASSERT_EQ(atScene.size(), 3u);
    EXPECT_EQ(atScene[2]->name, "g2");

    // A load that finds no file still empties the scene list, so the previous scene's rules can't
    // answer events in the new one.
    EXPECT_FALSE(m.LoadRulesForScene("Kitchen", "NoSuchFolder"));
    EXPECT_TRUE(m.sceneRules.empty());
    EXPECT_EQ(h.Problems(), "") << "a missing rule file is not an error";

    // LoadRules takes the whole resource path and not just the folder, and doesn't filter by
    // scene: all four rules of the file join the two global ones, which makes 6.
    m.LoadRules("Images/KitchenArt/gameplay");
    EXPECT_EQ(m.rules.size(), 6u) << "LoadRules appends a file to the global rules";
    EXPECT_FALSE(m.loadingSceneName.has_value());
}

TEST_F(GamePlayManagerTest, BrokenFilesAreReportedWithTheirLine) {
    GlobalRules(R"(<rule event="tapped" name="kept"/>
<rule event="tapped" name="broken"><action type="moveby" x="ten"/></rule>
<rule event="tapped" name="lost"/>)");
    SceneRules("KitchenArt", "<rule event=\"tapped\" scene=\"\"><action");
    auto& m = Load("Kitchen");
    ASSERT_EQ(m.rules.size(), 1u);
    EXPECT_EQ(m.rules[0].name, "kept");
    ASSERT_TRUE(m.lastLoadFailure()) << "the creation's caller learns that the file stopped";
    EXPECT_EQ(m.lastLoadFailure()->where, "Images/Map/gameplay:3");
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "Images/Map/gameplay:3: the attribute x=\"ten\""));

    // Each load sets the failure anew. This text can't be parsed at all, so no single rule is to
    // blame, and the failure left by the creation above must be gone.
    EXPECT_FALSE(m.LoadRulesForScene("Kitchen", "KitchenArt"));
    EXPECT_FALSE(m.lastLoadFailure()) << "not XML is no broken rule";
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "In: Images/KitchenArt/gameplay error"));
}

// One row holds the two rule files, the route state and the tapped actor. Each rule in a row sets
// a flag of its own, so the flag that is set names the rule that ran.
struct PreferenceCase {
    const char* label;
    const char* global;
    const char* scene;
    bool onRoute;
    const char* actor;
    const char* expected; // the mark of the rule that must run
};

// The rows fix the ranking from the strongest ground to the weakest: a rule on the current route
// step, then a scene rule over a global one, then a rule that names the item (strict) over one
// that names none (soft), then the earlier place in the file. A rule for a step that is not on the
// route takes no part.
TEST_F(GamePlayManagerTest, OrderOfPreference) {
    const PreferenceCase cases[] = {
        {"a scene soft match beats a global strict one",
         R"(<rule event="tapped" item="box"><action type="setflag" actor="global"/></rule>)",
         R"(<rule event="tapped" scene=""><action type="setflag" actor="scene"/></rule>)", false, "box",
         "scene"},
        {"strict before soft within a file", "",
         R"(<rule event="tapped" scene=""><action type="setflag" actor="soft"/></rule>
            <rule event="tapped" item="box" scene=""><action type="setflag" actor="strict"/></rule>)",
         false, "box", "strict"},
        {"the earlier of two strict matches",
         R"(<rule event="tapped" item="box"><action type="setflag" actor="first"/></rule>
            <rule event="tapped" item="box"><action type="setflag" actor="second"/></rule>)",
         "", false, "box", "first"},
        {"a routed soft match beats an unrouted strict one",
         R"(<rule event="tapped" item="box"><action type="setflag" actor="free"/></rule>
            <rule event="tapped" routeStep="s1"><action type="setflag" actor="routed"/></rule>)",
         "", true, "box", "routed"},
        {"a routed global rule beats an unrouted scene rule",
         R"(<rule event="tapped" routeStep="s1"><action type="setflag" actor="routed"/></rule>)",
         R"(<rule event="tapped" item="box" scene=""><action type="setflag" actor="free"/></rule>)", true,
         "box", "routed"},
        {"off the route the routed rule is not considered",
         R"(<rule event="tapped" routeStep="s1" item="box"><action type="setflag" actor="routed"/></rule>
            <rule event="tapped"><action type="setflag" actor="free"/></rule>)",
         "", false, "box", "free"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both files are written for every row, even when the text is empty, so that rules from
        // the row before can't take part.
        GlobalRules(c.global);
        SceneRules("KitchenArt", c.scene);
        auto& m = Load("Kitchen", "KitchenArt");
        // The route is set in both branches for the same reason: a row must not inherit the step
        // of an earlier one.
        if (c.onRoute)
            OnRoute("s1");
        else
            OffRoute("s1");
        m.RiseEvent(E::ET_tapped, "Kitchen", c.actor);
        h.Step();
        // All marks are checked and not just the expected one, so a second rule running beside the
        // right one fails the row too.
        for (const char* mark : {"global", "scene", "soft", "strict", "first", "second", "free", "routed"})
            EXPECT_EQ(Flag(mark), std::string(mark) == c.expected) << mark;
    }
}

TEST_F(GamePlayManagerTest, RunRuleReachesANamedRuleOfTheScene) {
    // The rule open_box waits for a tap on the lid, which never comes here. The runrule action
    // finds it by its name, so neither its event nor its item has to match.
    SceneRules("KitchenArt", R"(
        <rule event="tapped" name="open_box" item="lid" scene=""><action type="setflag" actor="box_open"/></rule>
        <rule event="tapped" item="box" scene=""><action type="runrule" actor="open_box"/></rule>)");
    auto& m = Load("Kitchen", "KitchenArt");
    EXPECT_TRUE(m.IsTapRuleFor("box", "Kitchen"));
    EXPECT_FALSE(m.IsTapRuleFor("cup", "Kitchen"));
    // The first step runs the runrule action, which queues the actions of open_box; the second
    // step runs those and sets the flag.
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step();
    EXPECT_TRUE(h.log().Contains("GamePlay is going to run rile: open_box"));
    EXPECT_FALSE(Flag("box_open")) << "the called rule's actions wait their own frame";
    h.Step();
    EXPECT_TRUE(Flag("box_open"));
}

TEST_F(GamePlayManagerTest, ARuleThatRunsItselfTwiceIsStoppedOnceAndTheGameGoesOn) {
    // Each run of loop queues two more runs of itself, so without a limit the number waiting
    // doubles every frame. The mark rule is there to show that stopping loop leaves other called
    // rules alone.
    SceneRules("KitchenArt",
               R"(<rule event="tapped" item="box" scene=""><action type="runrule" actor="loop"/></rule>
<rule event="callRule" name="loop" scene="">
  <action type="runrule" actor="loop"/><action type="runrule" actor="loop"/>
</rule>
<rule event="callRule" name="mark" scene=""><action type="setflag" actor="marked"/></rule>
<rule event="tapped" item="cup" scene=""><action type="runrule" actor="mark"/></rule>)");
    auto& m = Load("Kitchen", "KitchenArt");
    h.log().Clear();
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    // Doubling each frame, 16 frames would run the rule 65,535 times.
    h.Step(16);
    // Counts the runs by their log lines, adding each true result as 1. The log was cleared after
    // the load, so only runs caused by this test's events are counted.
    const auto runs = [&] {
        int n = 0;
        for (const auto& line : h.log().Lines())
            n += line.text.ends_with("GamePlay is going to run rile: loop");
        return n;
    };
    // With the 256 named in the error text the bound is 513. Waves of 1, 2, 4 and so on up to 256
    // runs add up to 511, so the doubling may reach the limit but not go a full wave beyond it.
    EXPECT_LE(runs(), 2 * GamePlayManager::kMaxWaitingRuleRuns + 1);
    EXPECT_EQ(m.waitingRuleRuns(), 0) << "the runs die out";
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 1) << h.Problems().substr(0, 400);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error,
                                 "Images/KitchenArt/gameplay:3: rule \"loop\" is run by "
                                 "more than 256 runrule actions at once"))
        << h.Problems().substr(0, 400);

    // The count is taken after the runs have died out, so any later growth can only come from the
    // new tap.
    const int before = runs();
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step(3);
    EXPECT_EQ(runs(), before) << "runrule no longer runs the rule";
    m.RiseEvent(E::ET_tapped, "Kitchen", "cup");
    h.Step(3);
    EXPECT_TRUE(Flag("marked")) << "other rules still run";
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 1) << "reported once";

    // Loading the scene's rules again replaces the stopped rule with a fresh one, and the stop
    // does not carry over.
    m.LoadRulesForScene("Kitchen", "KitchenArt");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    h.Step(2);
    EXPECT_GT(runs(), before) << "rules loaded again start afresh";
}

TEST_F(GamePlayManagerTest, RiseEventAnswersAndLogs) {
    // The flag named never is not set anywhere in this test, so the first rule is found but its
    // condition fails and its action must not run. The second rule has cancelstd off and retbool
    // on, which tests the other source of a true answer.
    GlobalRules(R"(
        <rule event="tapped" item="box" cancelstd="yes">
            <condition type="isFlag" p1="never"/><action type="setflag" actor="ran"/>
        </rule>
        <rule event="isSceneCompleted" retbool="yes" cancelstd="no"/>)");
    auto& m = Load("Kitchen");
    h.log().Clear();
    // No rule names the cup, so the answer is false and neither the routing nor a found rule is
    // logged.
    EXPECT_FALSE(m.RiseEvent(E::ET_tapped, "Kitchen", "cup"));
    ASSERT_EQ(h.log().Lines().size(), 1u) << "only the event line";
    EXPECT_TRUE(h.log().Lines()[0].text.ends_with("event: tapped, actor: cup  处理场景完成的事件"))
        << h.log().Lines()[0].text;

    EXPECT_TRUE(m.RiseEvent(E::ET_tapped, "Kitchen", "box")) << "failed conditions still answer cancelstd";
    EXPECT_TRUE(h.log().Contains("Routing: out of route"));
    EXPECT_TRUE(h.log().Contains("Rule found: Rule for event type: \"tapped\""));
    EXPECT_TRUE(h.log().Contains("Condition is FALSE, switch to 'else' block\nGPCondition \"isFlag\""));
    // This rule says cancelstd="no", so the true answer comes from retbool.
    EXPECT_TRUE(m.RiseEvent(E::ET_isSceneCompleted, "Kitchen", ""));
    h.Step(2);
    EXPECT_FALSE(Flag("ran"));
    // No rule here has the step s9; only the routing line in the log depends on it.
    OnRoute("s9");
    m.RiseEvent(E::ET_tapped, "Kitchen", "box");
    EXPECT_TRUE(h.log().Contains("Routing: on route, step= s9"));
}

TEST_F(GamePlayManagerTest, FlagsPersistAndTheMapHidesTheStore) {
    auto& m = Load("Kitchen");
    m.SetPersistentFlag("x");
    EXPECT_EQ(engine::PlayerPrefs::GetString("x"), "yes");
    EXPECT_TRUE(m.isFlag("x"));
    // SetFlag enters x in the dispatcher's own map, and ClearFlag then changes that entry alone.
    // isFlag asks the map before the store, so the answer is false while the store still says yes.
    m.SetFlag("x");
    m.ClearFlag("x");
    EXPECT_FALSE(m.isFlag("x")) << "the cleared name hides the stored yes";
    EXPECT_EQ(engine::PlayerPrefs::GetString("x"), "yes") << "clearing a map flag leaves the store alone";
    // The cleared name is still in the map, so a second clear does not fall through to the store
    // either.
    m.ClearFlag("x");
    EXPECT_FALSE(m.isFlag("x"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("x"), "yes");

    m.SetPersistentFlag("y");
    // Load brings in a new dispatcher, so the code below goes through Manager() and no longer
    // through m.
    EXPECT_TRUE(Load("Attic").isFlag("y")) << "a new dispatcher starts without flags but reads the store";
    // The new dispatcher's map has no y, so this clear goes to the store. It writes an empty
    // string and does not delete the key, which the default "absent" in the next line makes
    // visible.
    Manager().ClearFlag("y");
    EXPECT_EQ(engine::PlayerPrefs::GetString("y", "absent"), "");
    EXPECT_FALSE(Manager().isFlag("y"));
    EXPECT_FALSE(Manager().isFlag("z"));
}

TEST_F(GamePlayManagerTest, FlagConditionsAndTheirInverse) {
    // In rule a the empty p2 is skipped and does not fail the condition, so the rule needs exactly
    // f1 and f2: with f1 alone the else action runs, and with both the main action does.
    GlobalRules(R"(
        <rule event="tapped" item="a"><condition type="isFlag" p1="f1" p2="" p3="f2"/>
            <action type="setflag" actor="both"/><else type="setflag" actor="notBoth"/></rule>
        <rule event="tapped" item="b"><condition type="isFlag" param1="" inverse="yes"/>
            <action type="setflag" actor="emptyInverse"/></rule>
        <rule event="tapped" item="c"><condition type="objInRepo" p1="key" inverse="yes"/>
            <action type="setflag" actor="noInventory"/></rule>)");
    auto& m = Load("Kitchen");
    m.SetFlag("f1");
    m.RiseEvent(E::ET_tapped, "Kitchen", "a");
    m.RiseEvent(E::ET_tapped, "Kitchen", "b");
    m.RiseEvent(E::ET_tapped, "Kitchen", "c");
    h.Step();
    EXPECT_TRUE(Flag("notBoth"));
    EXPECT_FALSE(Flag("both"));
    EXPECT_FALSE(Flag("emptyInverse")) << "no names is true, inverted false";
    EXPECT_FALSE(Flag("noInventory")) << "without an inventory even the inverse is false";
    m.SetFlag("f2");
    m.RiseEvent(E::ET_tapped, "Kitchen", "a");
    h.Step();
    EXPECT_TRUE(Flag("both"));
}

// The inventory holds one object, key, lying in slot s1. Every other slot answers with an empty
// name, which is why rule b's question about s2 fails.
struct FakeInventory : game::RuleInventory {
    std::string GetObjectInSlotName(const std::string& slot) override { return slot == "s1" ? "key" : ""; }
    bool IsObjectInRepo(const std::string& name) override { return name == "key"; }
};

TEST_F(GamePlayManagerTest, InventoryConditions) {
    FakeInventory inventory;
    // The service is declared after the inventory, so it is destroyed first and the registration
    // never outlives the object it points to.
    testing_support::ScopedService<game::RuleInventory> provided(&inventory);
    // Rule a passes only if all three of its conditions hold. Rule c asks about no object: inverse
    // must not turn that missing parameter into true.
    GlobalRules(R"(
        <rule event="tapped" item="a"><condition type="objInSlot" p1="key" p2="s1"/>
            <condition type="objInRepo" p1="key"/><condition type="collected"/>
            <action type="setflag" actor="inSlot"/></rule>
        <rule event="tapped" item="b"><condition type="objInSlot" p1="key" p2="s2"/>
            <action type="setflag" actor="wrongSlot"/></rule>
        <rule event="tapped" item="c"><condition type="objInRepo" inverse="yes"/>
            <action type="setflag" actor="short"/><else type="setflag" actor="shortElse"/></rule>)");
    auto& m = Load("Kitchen");
    // The three events are raised within one frame, and a single step then runs the actions of all
    // three.
    for (const char* actor : {"a", "b", "c"})
        m.RiseEvent(E::ET_tapped, "Kitchen", actor);
    h.Step();
    EXPECT_TRUE(Flag("inSlot"));
    EXPECT_FALSE(Flag("wrongSlot"));
    EXPECT_TRUE(Flag("shortElse")) << "a condition without its object goes to the else branch";
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "objInRepo needs 1 parameters"));
}

// Stands in for a real action handler and notes the frame of each call. The handler holds a
// pointer to this recorder in a registry shared by the whole program, so a test has to register
// nullptr for the type before the recorder goes out of scope.
struct Recorder {
    std::vector<std::uint64_t> frames;
    void Install(GPAction::ActType type) {
        game::ActionHandlers::Get().Register(
            type, [this](const game::ActionContext&) { frames.push_back(engine::Time::frameCount()); });
    }
};

TEST_F(GamePlayManagerTest, RepositoryActionsForAnotherSceneRunAtOnceUnderTwoSeconds) {
    Recorder recorder;
    recorder.Install(GPAction::ActType::AT_ToRepo);
    auto& m = Load("Kitchen");
    auto start = engine::Time::frameCount();
    // The Kitchen is loaded but the action is meant for the Attic. A delay of 1.5 is below the
    // limit of two seconds, so the action runs on the next frame without waiting.
    m.DoAction(GPAct(GPAction(GPAction::ActType::AT_ToRepo, "key", GPAction::SoundType::ST_None, 1.5f), ""),
               "Attic");
    // Exactly 2.0 is already too long, so this one is refused and logged.
    m.DoAction(GPAct(GPAction(GPAction::ActType::AT_ToRepo, "key", GPAction::SoundType::ST_None, 2.0f), ""),
               "Attic");
    // The kind of action counts as well: setting a flag is refused even with no delay. That makes
    // the second of the two errors.
    m.DoAction(GPAct(GPAction(GPAction::ActType::AT_SetFlag, "f", GPAction::SoundType::ST_None, 0), ""),
               "Attic");
    // Three seconds are longer than either delay, so an action that had wrongly been queued would
    // show up as an extra recorded frame.
    h.StepSeconds(3);
    game::ActionHandlers::Get().Register(GPAction::ActType::AT_ToRepo, nullptr);
    ASSERT_EQ(recorder.frames.size(), 1u);
    EXPECT_EQ(recorder.frames[0], start + 1) << "the 1.5 s delay is dropped";
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "ERROR:action for scene Attic"));
    EXPECT_FALSE(Flag("f"));
}

TEST_F(GamePlayManagerTest, MapMessagesRunAtOnceOnTheMenu) {
    Recorder recorder;
    recorder.Install(GPAction::ActType::AT_MessageOnMap);
    auto& m = Load("MainMenu");
    auto start = engine::Time::frameCount();
    // The delay of 5 is far above the limit for repository actions, yet a single step is enough,
    // because on the menu a map message loses its delay and the other scene's name does not stop
    // it.
    GPAction message(GPAction::ActType::AT_MessageOnMap, "GameController", GPAction::SoundType::ST_None, 5);
    m.DoAction(GPAct(message, ""), "Kitchen");
    h.Step();
    game::ActionHandlers::Get().Register(GPAction::ActType::AT_MessageOnMap, nullptr);
    ASSERT_EQ(recorder.frames.size(), 1u);
    EXPECT_EQ(recorder.frames[0], start + 1);
}

TEST_F(GamePlayManagerTest, ASecondDispatcherRemovesItself) {
    auto& first = Load("Kitchen");
    auto* other = engine::GameObject::Create("Other");
    other->AddComponent<game::GamePlayManager>();
    // Only the second component goes; its game object stays, and Instance keeps pointing to the
    // first dispatcher.
    h.Step();
    EXPECT_EQ(game::GamePlayManager::Instance.Get(), &first);
    EXPECT_EQ(other->GetComponent<game::GamePlayManager>(), nullptr);
}

} // namespace
